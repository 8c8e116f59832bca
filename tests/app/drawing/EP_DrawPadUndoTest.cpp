/*
 * Checks how the drawing pad takes strokes back from its history of canvas captures. A tap paints
 * a stroke and adds a capture of the canvas after it; an undo drops the newest capture and puts
 * the one before it back on the canvas. The tests tap at known points, undo, and read single
 * pixels to see which strokes are left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drawing/EP_DrawPad.h"
#include "tests/app/drawing/DrawPadWorld.h"

namespace {

using drawing_test::DrawPadWorld;
using engine::Vector2;

// Taps at distinct heights on one column, so each stroke shows at its own pixel.
Vector2 StrokeAt(int n) {
    // Stroke 0 is at y 10 and stroke 10 at y 130; the step of 12 keeps neighbouring strokes off
    // each other's test pixel.
    return {30.0f, 10.0f + 12.0f * static_cast<float>(n)};
}

bool Shows(const DrawPadWorld& world, int stroke) {
    const Vector2 at = StrokeAt(stroke);
    return world.Painted(static_cast<int>(at.x), static_cast<int>(at.y));
}

TEST(EP_DrawPadUndo, UndoRestoresTheCaptureBeforeTheLastStroke) {
    struct Case {
        const char* name;
        int strokes;
        bool clearFirst;
        std::vector<bool> shown;  // strokes 0.. after the undo
        std::size_t captures;
    };
    // After one stroke the undo empties the history, and with no earlier capture the canvas stays
    // painted. Clearing adds no capture, so two strokes and a clear undo just like two strokes.
    const std::vector<Case> cases = {
        {"one stroke: the canvas stays", 1, false, {true}, 0},
        {"two strokes: the first alone", 2, false, {true, false}, 1},
        {"two strokes and a clear: the first again", 2, true, {true, false}, 1},
        {"three strokes: two remain", 3, false, {true, true, false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPadWorld world;
        for (int i = 0; i < c.strokes; ++i)
            world.Tap(StrokeAt(i));
        if (c.clearFirst) {
            world.Click("ClearCanvas");
            ASSERT_FALSE(Shows(world, 0));
        }
        // This handler is the undo, despite its name; ClearCanvas above is what wipes the canvas.
        world.Click("OnClickClear");
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Shows(world, static_cast<int>(i)), c.shown[i]) << "stroke " << i;
        EXPECT_EQ(world.pad->texHistory.size(), c.captures);
        EXPECT_EQ(world.surface->GetComponent<engine::RawImage>()->texture, world.pad->texture);
    }
}

TEST(EP_DrawPadUndo, HistoryKeepsTheTenNewestCaptures) {
    DrawPadWorld world;
    for (int i = 0; i < 11; ++i)
        world.Tap(StrokeAt(i));
    // Eleven strokes make eleven captures and the first is dropped, so the oldest left holds
    // strokes 0 and 1 but not 2.
    ASSERT_EQ(world.pad->texHistory.size(), 10u);
    const engine::Texture& oldest = *world.pad->texHistory.front();
    const Vector2 second = StrokeAt(1);
    const Vector2 third = StrokeAt(2);
    EXPECT_GT(oldest.GetPixel(static_cast<int>(second.x), static_cast<int>(second.y)).a, 0);
    EXPECT_EQ(oldest.GetPixel(static_cast<int>(third.x), static_cast<int>(third.y)).a, 0);
}

// Captures are as wide as the screen and 1920 / 1080 times that high: on a screen wider than
// that the canvas is restored whole, on a taller one only its lower part.
TEST(EP_DrawPadUndo, CaptureShapeDecidesHowMuchOfTheCanvasComesBack) {
    struct Case {
        int width, height;
        int captureHeight;
        bool highStrokeUndone;
    };
    // 120 * 1920 / 1080 = 213.3 gives 213 rows, which include the stroke at y 185; a width of 100
    // gives 177.8, cut to 177, so row 185 lies outside the capture and the undo leaves that
    // stroke.
    for (const Case c : {Case{120, 192, 213, true}, Case{100, 192, 177, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        DrawPadWorld world({.width = c.width, .height = c.height});
        world.Tap({50, 20});
        world.Tap({50, 185});
        world.Tap({70, 20});
        ASSERT_EQ(world.pad->texHistory.back()->height(), c.captureHeight);
        ASSERT_EQ(world.pad->texHistory.back()->width(), c.width);
        world.Click("OnClickClear");
        world.Click("OnClickClear");
        EXPECT_TRUE(world.Painted(50, 20));
        EXPECT_FALSE(world.Painted(70, 20));
        EXPECT_EQ(world.Painted(50, 185), !c.highStrokeUndone);
    }
}

}  // namespace
