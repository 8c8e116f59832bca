#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/drawing/EP_DrawPad.h"
#include "tests/app/drawing/DrawPadWorld.h"

namespace {

using drawing_test::DrawPadWorld;
using engine::Color;
using engine::Vector2;

constexpr Color kWhite = Color::White();

TEST(EP_DrawPad, FirstFrameMakesAnEmptyScreenSizedCanvasShownByTheSurface) {
    DrawPadWorld world;
    ASSERT_TRUE(world.pad->texture);
    EXPECT_EQ(world.pad->texture->width(), 108);
    EXPECT_EQ(world.pad->texture->height(), 192);
    EXPECT_EQ(world.surface->GetComponent<engine::RawImage>()->texture, world.pad->texture);
    EXPECT_EQ(world.pad->nowTexture.size(), 108u * 192u);
    EXPECT_EQ(world.TextureAt(54, 96), (engine::Color32{0, 0, 0, 0}));
    EXPECT_FALSE(world.ruler->activeSelf());
    EXPECT_EQ(world.pad->activity.Get(), world.owner);
}

// A pen tap is one dab of radius 3: full brush colour at the touch point, fading linearly
// to the old (transparent) pixel at distance 3, with the block's corners untouched.
TEST(EP_DrawPad, PenTapPaintsOneSoftDabCentredOnTheTouch) {
    DrawPadWorld world;
    world.Tap({50, 80});
    struct Case {
        int dx, dy;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, -2}, Case{-2, 0}, Case{2, 2}, Case{-3, 0},
                         Case{-3, -3}, Case{3, 0}, Case{0, 4}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        const bool inBlock = c.dx >= -3 && c.dx < 3 && c.dy >= -3 && c.dy < 3;
        const float d = std::hypot(static_cast<float>(c.dx), static_cast<float>(c.dy));
        const float alpha = inBlock ? 1.0f - std::min(d / 3.0f, 1.0f) : 0.0f;
        EXPECT_NEAR(world.CanvasAt(50 + c.dx, 80 + c.dy).a, alpha, 1e-5f);
        EXPECT_EQ(world.TextureAt(50 + c.dx, 80 + c.dy).a, static_cast<int>(alpha * 255.0f + 0.5f));
    }
    EXPECT_EQ(world.pad->texHistory.size(), 1u);
}

TEST(EP_DrawPad, StrokeEndTellsTheActivityAndStoresOneCapture) {
    DrawPadWorld world;
    world.ui.Press(0, {40, 100});
    world.ui.MoveTo(0, {60, 100});
    EXPECT_EQ(world.owner->told, 0);
    EXPECT_TRUE(world.pad->texHistory.empty());
    world.ui.Release(0, {60, 100});
    EXPECT_GT(world.owner->told, 0);
    ASSERT_EQ(world.pad->texHistory.size(), 1u);
    // The capture is the canvas itself, stroke included.
    EXPECT_EQ(world.pad->texHistory[0]->GetPixel(50, 100), world.TextureAt(50, 100));
    EXPECT_GT(world.TextureAt(50, 100).a, 0);
}

// Each frame that paints uploads the blocks it touched, not the canvas.
TEST(EP_DrawPad, PaintingUploadsOnlyTheTouchedRegion) {
    DrawPadWorld world;
    world.pad->texture->MarkUploaded();
    world.ui.Press(0, {30, 60});
    world.ui.MoveTo(0, {40, 60});
    const std::optional<engine::Rect> upload = world.pad->texture->PendingUpload();
    ASSERT_TRUE(upload);
    EXPECT_GE(upload->x, 26.0f);
    EXPECT_LE(upload->x + upload->width, 42.0f);
    EXPECT_GE(upload->y, 56.0f);
    EXPECT_LE(upload->y + upload->height, 64.0f);
    world.ui.Release(0, {40, 60});
}

// A later frame of the stroke uploads the rectangle of its own curve alone: what earlier
// frames painted went up with them.
TEST(EP_DrawPad, EachStrokeFrameUploadsOnlyTheRectangleItChanged) {
    DrawPadWorld world;
    world.ui.Press(0, {20, 60});
    world.ui.MoveTo(0, {40, 60});
    world.pad->texture->MarkUploaded();
    world.ui.MoveTo(0, {60, 60});
    // The curve runs from the midpoint at x 30 to the one at x 50 in dabs of radius 3, a pixel
    // off either way for centres that land a hair beside whole pixels; the first dab at x 20
    // stays out.
    const std::optional<engine::Rect> upload = world.pad->texture->PendingUpload();
    ASSERT_TRUE(upload);
    EXPECT_NEAR(upload->x, 27.0f, 1.0f);
    EXPECT_NEAR(upload->x + upload->width, 53.0f, 1.0f);
    EXPECT_NEAR(upload->y, 57.0f, 1.0f);
    EXPECT_NEAR(upload->y + upload->height, 63.0f, 1.0f);
    world.ui.Release(0, {60, 60});
}

TEST(EP_DrawPad, DabNearTheEdgeIsClippedAndCentredInItsClippedBlock) {
    DrawPadWorld world;
    world.Click("OnClickMarker");
    world.pad->texture->MarkUploaded();
    world.pad->ColorThePoint({1, 1}, 6.0f, *world.pad->texture);
    world.pad->texture->Apply();
    EXPECT_EQ(world.pad->texture->PendingUpload(), (engine::Rect{0, 0, 7, 7}));
    EXPECT_EQ(world.CanvasAt(3, 3), kWhite);
    EXPECT_LT(world.CanvasAt(1, 1).a, 1.0f);
}

// Samples 10 pixels apart along a line: the first sample is one dab, the second a curve of
// 10 dabs to the midpoint 5 pixels on, the third a curve of 20 dabs between midpoints.
TEST(EP_DrawPad, SamplesJoinWithCurvesOfSmoothnessDabsPerPixel) {
    DrawPadWorld touched;
    touched.pad->OnPressDownDrawPad({20, 50});
    for (float x : {20.0f, 30.0f, 40.0f})
        touched.pad->OnDrawing({x, 50});

    auto reference = [](int secondSegments, int thirdSegments) {
        DrawPadWorld world;
        app::EP_DrawPad& pad = *world.pad;
        pad.ColorThePoint({20, 50}, 3.0f, *pad.texture);
        pad.ColorThePointOnCurve({20, 50}, {25, 50}, {20, 50}, secondSegments, 3.0f, *pad.texture);
        pad.ColorThePointOnCurve({25, 50}, {35, 50}, {30, 50}, thirdSegments, 3.0f, *pad.texture);
        return pad.nowTexture;
    };
    EXPECT_EQ(touched.pad->nowTexture, reference(10, 20));
    // The comparison sees a single dab more or less.
    EXPECT_NE(touched.pad->nowTexture, reference(10, 19));
    EXPECT_NE(touched.pad->nowTexture, reference(11, 20));
}

// Once the first dab is down, a sample that is not further than a pixel from the last (a
// curve of no dabs) or a finger at rest paints nothing.
TEST(EP_DrawPad, SmallStepsAndRestingFingersPaintNothingAfterTheFirstDab) {
    struct Case {
        const char* name;
        float step;
    };
    for (const Case c : {Case{"0.8 pixel steps", 0.8f}, Case{"at rest", 0.0f}}) {
        SCOPED_TRACE(c.name);
        DrawPadWorld world;
        world.ui.Press(0, {40, 90});
        const std::vector<Color> afterFirstDab = world.pad->nowTexture;
        for (int i = 1; i <= 5; ++i)
            world.pad->OnDrawing({40 + c.step * static_cast<float>(i), 90});
        EXPECT_EQ(world.pad->nowTexture, afterFirstDab);
        EXPECT_NE(afterFirstDab, std::vector<Color>(afterFirstDab.size(), Color::Clear()));
        world.ui.Release(0, {40, 90});
    }
}

TEST(EP_DrawPad, PressOnTheToolsStartsNoStroke) {
    DrawPadWorld world;
    world.Tap({20, 20});
    EXPECT_FALSE(world.Painted(20, 20));
    EXPECT_TRUE(world.pad->texHistory.empty());
    EXPECT_EQ(world.owner->told, 0);
}

TEST(EP_DrawPad, DisabledPadReadsNoTouchesAndHasNoCanvasToClear) {
    DrawPadWorld world({.enabled = false});
    world.Tap({50, 80});
    EXPECT_TRUE(world.Click("ClearCanvas"));
    EXPECT_FALSE(world.pad->texture);
    EXPECT_EQ(world.owner->told, 0);
}

// A screen whose activity canvas has nothing to tell still takes strokes, and says so once.
TEST(EP_DrawPad, WithoutAListenerOnTheActivityCanvasStrokesStillEnd) {
    DrawPadWorld world({.withOwner = false});
    EXPECT_EQ(world.ui.harness.log().Count(engine::LogLevel::Warning,
                                           "nothing on activityCanvas takes setImageChanged"),
              1);
    world.Tap({50, 80});
    EXPECT_TRUE(world.Painted(50, 80));
    EXPECT_EQ(world.pad->texHistory.size(), 1u);
    EXPECT_FALSE(world.ui.harness.log().Contains(engine::LogLevel::Error, ""));
}

// With a second finger down nothing is painted; the stroke ends when the first finger lifts.
TEST(EP_DrawPad, SecondFingerPausesPaintingUntilTheFirstLifts) {
    DrawPadWorld world;
    world.ui.Press(0, {30, 120});
    world.ui.Press(1, {80, 40});
    world.ui.MoveTo(0, {60, 120});
    EXPECT_FALSE(world.Painted(50, 120));
    EXPECT_TRUE(world.pad->texHistory.empty());
    world.ui.Release(0, {60, 120});
    EXPECT_EQ(world.pad->texHistory.size(), 1u);
    EXPECT_GT(world.owner->told, 0);
    world.ui.Release(1, {80, 40});
}

}  // namespace
