/*
 * Checks the render-target draw pad through what it draws: the opening fill, pen, eraser and ruler
 * dabs, the undo history and the presses that must not paint. Each case builds its own world, so
 * no strokes or history carry over. Tests that count dabs note the length of the backend's draw
 * list first and then look only at draws added after it. Most input is simulated touches, while
 * the curve test calls the pad's press and drawing methods directly to control every sample.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/drawing/EP_DrawPadRT.h"
#include "tests/app/drawing/DrawPadRTWorld.h"

namespace {

using drawing_test::DrawPadRTWorld;
using engine::Color;
using engine::Vector2;

// A short horizontal stroke whose middle is at (x, y).
std::vector<Vector2> StrokeAround(float x, float y) {
    // Spans 12 pixels, so with pen dabs of side 6 it marks about 9 pixels to each side of x.
    return {{x - 6, y}, {x, y}, {x + 6, y}};
}

TEST(EP_DrawPadRT, FirstFrameFillsAScreenSizedTargetWithTheCanvasColour) {
    DrawPadRTWorld world;
    ASSERT_TRUE(world.pad->rtSource);
    EXPECT_EQ(world.pad->rtSource->width(), 220);
    EXPECT_EQ(world.pad->rtSource->height(), 160);
    EXPECT_TRUE(world.Blank(0, 0));
    // The target is 220 by 160, so this is the corner pixel opposite (0, 0).
    EXPECT_TRUE(world.Blank(219, 159));
    EXPECT_EQ(world.pad->brushTexMat->GetColor("_Color"), Color::Black());
    EXPECT_FALSE(world.ruler->activeSelf());
}

TEST(EP_DrawPadRT, PenStrokePaintsBrushDabsInTheBrushColour) {
    DrawPadRTWorld world;
    world.Stroke(StrokeAround(100, 80));
    EXPECT_EQ(world.CanvasAt(100, 80), (engine::Color32{0, 0, 0, 255}));
    // Ten pixels off the stroke's line, well beyond the 3 pixels a pen dab reaches.
    EXPECT_TRUE(world.Blank(100, 90));
    const std::vector<engine::DrawQuad> dabs = world.DabsSince(0);
    ASSERT_FALSE(dabs.empty());
    // The first dab is the side-6 square centred on the press.
    EXPECT_EQ(dabs.front().corners[0], (Vector2{91, 77}));
    // The press is at x 100 - 6 = 94, so the square runs from 94 - 3 = 91 to 94 + 3 = 97, and from
    // 77 to 83 in y.
    EXPECT_EQ(dabs.front().corners[2], (Vector2{97, 83}));
}

TEST(EP_DrawPadRT, UndoAndRedoWalkTheCopiesOfTheCanvas) {
    struct Case {
        const char* name;
        std::vector<const char*> steps;  // "stroke N" draws stroke N; others are handlers
        std::vector<bool> shown;         // strokes 0, 1, 2 on the canvas at the end
    };
    // In the third case the new stroke after an undo discards the undone copy, so the redo changes
    // nothing and stroke 1 stays away. In the last, undo after a clear finds no earlier copy to
    // bring back.
    const std::vector<Case> cases = {
        {"stroke, undo", {"0", "OnClickUndo"}, {false, false, false}},
        {"stroke, undo, redo", {"0", "OnClickUndo", "OnClickRedo"}, {true, false, false}},
        {"two strokes, undo, a third, redo",
         {"0", "1", "OnClickUndo", "2", "OnClickRedo"},
         {true, false, true}},
        {"two strokes, undo twice, redo",
         {"0", "1", "OnClickUndo", "OnClickUndo", "OnClickRedo"},
         {true, false, false}},
        {"clear forgets every copy",
         {"0", "1", "OnClickClear", "OnClickUndo"},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPadRTWorld world;
        for (const char* step : c.steps) {
            // A step that begins with a digit is a stroke number. Strokes 0, 1 and 2 are centred
            // on x 60, 110 and 160, far enough apart that none paints over another's test pixel.
            if (step[0] >= '0' && step[0] <= '9')
                world.Stroke(StrokeAround(60.0f + 50.0f * (step[0] - '0'), 80));
            else
                ASSERT_TRUE(world.Click(step));
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!world.Blank(60 + 50 * i, 80), c.shown[i]) << "stroke " << i;
    }
}

TEST(EP_DrawPadRT, SmallHistoryKeepsOneUndoFewerThanItsCopies) {
    // With room for 3 copies, five strokes leave those taken after the third, fourth and fifth
    // stroke. The newest equals the canvas, so only two undos have somewhere to go.
    DrawPadRTWorld world(3);
    for (int i = 0; i < 5; ++i)
        world.Stroke(StrokeAround(30.0f + 40.0f * i, 80));
    EXPECT_EQ(world.pad->historyRT.size(), 3u);
    auto shown = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(!world.Blank(30 + 40 * i, 80));
        return out;
    };
    world.Click("OnClickUndo");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, false}));
    world.Click("OnClickUndo");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    // The oldest copy kept already holds the first three strokes, so a third undo leaves the
    // canvas as it is.
    world.Click("OnClickUndo");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    // Copies dropped from the history are released in the backend.
    EXPECT_GE(world.backend.released.size(), 4u);
}

// Samples along a line: the first is one dab, each later one a curve of as many dabs as twice
// the distance between the midpoints, rounded down.
TEST(EP_DrawPadRT, SamplesJoinWithCurvesOfTwoDabsPerPixel) {
    struct Case {
        float spacing;
        std::vector<std::size_t> dabsPerSample;
    };
    // At 10 pixels the second sample reaches the midpoint 5 pixels on, giving 10 dabs, and later
    // midpoints lie 10 apart, giving 20. At 0.8 the second covers 0.4 pixels, and 0.8 rounds down
    // to no dab; later ones cover 0.8, and 1.6 rounds down to one.
    for (const Case& c : {Case{10.0f, {1, 10, 20, 20}}, Case{0.8f, {1, 0, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << "samples " << c.spacing << " pixels apart");
        DrawPadRTWorld world;
        world.pad->OnPressDownDrawPad({40, 80});
        for (std::size_t i = 0; i < c.dabsPerSample.size(); ++i) {
            // Taken anew for each sample, and after the press, so each count belongs to one
            // OnDrawing call.
            const std::size_t before = world.backend.draws.size();
            world.pad->OnDrawing({40 + c.spacing * static_cast<float>(i), 80});
            EXPECT_EQ(world.DabsSince(before).size(), c.dabsPerSample[i]) << "sample " << i;
        }
    }
}

// A ruler drag from (100, 100) to (200, 100) shows the line while dragging and then draws one
// dab per pixel of length, from x 100 up to 199.
TEST(EP_DrawPadRT, RulerDragDrawsAStraightLineOfEvenDabsOnRelease) {
    DrawPadRTWorld world;
    ASSERT_TRUE(world.Click("OnClickRuler"));
    const std::size_t before = world.backend.draws.size();
    world.ui.Press(0, {100, 100});
    world.ui.MoveTo(0, {150, 100});
    world.ui.MoveTo(0, {200, 100});
    EXPECT_TRUE(world.ruler->activeSelf());
    // Dragging moves only the preview line; the canvas stays untouched until the release.
    EXPECT_TRUE(world.DabsSince(before).empty());
    const auto* line = world.ruler->GetComponent<engine::LineRenderer>();
    // The preview keeps the world x and y of the touch but lies at z 0, whatever depth the camera
    // conversion gives.
    const engine::Vector3 start = world.ui.camera->ScreenToWorldPoint({100, 100, 0});
    const engine::Vector3 end = world.ui.camera->ScreenToWorldPoint({200, 100, 0});
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{start.x, start.y, 0}));
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{end.x, end.y, 0}));
    world.ui.Release(0, {200, 100});
    EXPECT_FALSE(world.ruler->activeSelf());
    const std::vector<engine::DrawQuad> dabs = world.DabsSince(before);
    // The length is 100 pixels at one dab each, counted from the start, so the end point at x 200
    // gets no dab of its own.
    ASSERT_EQ(dabs.size(), 100u);
    for (std::size_t i = 0; i < dabs.size(); ++i) {
        const Vector2 centre = ui_test::CenterOf(dabs[i]);
        EXPECT_NEAR(centre.x, 100.0f + static_cast<float>(i), 1e-3f) << "dab " << i;
        EXPECT_NEAR(centre.y, 100.0f, 1e-4f) << "dab " << i;
    }
}

TEST(EP_DrawPadRT, AnyInterfaceElementUnderThePressPreventsAStroke) {
    DrawPadRTWorld world;
    engine::GameObject* panel = world.ui.AddImage("panel", nullptr, {20, 20}, {0, 0});
    const Vector2 centre = world.ui.ScreenCenter();
    // One mark serves both strokes, because the first must add no dabs.
    const std::size_t before = world.backend.draws.size();
    world.Stroke({centre, centre + Vector2{5, 0}});
    EXPECT_TRUE(world.DabsSince(before).empty());
    // The panel stays where it is and only stops taking raycasts, which shows that being a raycast
    // target is what blocks the press.
    panel->GetComponent<engine::UiImage>()->raycastTarget = false;
    world.Stroke({centre, centre + Vector2{5, 0}});
    EXPECT_FALSE(world.DabsSince(before).empty());
}

TEST(EP_DrawPadRT, EraserPaintsTheCanvasColourWithALargerDabAndPenComesBack) {
    DrawPadRTWorld world;
    // Red is chosen before the eraser, so the test can see that it outlives the eraser's white and
    // returns with the pen.
    world.ClickSwatch();
    world.Click("OnClickEraser");
    EXPECT_EQ(world.pad->currentBrushSize, 24.0f);
    EXPECT_EQ(world.pad->brushTexMat->GetColor("_Color"), Color::White());
    const auto* line = world.ruler->GetComponent<engine::LineRenderer>();
    // The ruler line takes the colour of the active tool along with the brush material.
    EXPECT_EQ(line->startColor, Color::White());
    world.ClickSwatch();  // ignored while erasing
    world.Click("OnClickPen");
    EXPECT_EQ(world.pad->currentBrushSize, 6.0f);
    EXPECT_EQ(world.pad->currentColor, Color::Red());
    EXPECT_EQ(world.pad->brushTexMat->GetColor("_Color"), Color::Red());
    EXPECT_EQ(line->endColor, Color::Red());
    // The chosen tool's button is opaque and the eraser's drops back to half alpha.
    EXPECT_EQ(world.buttons[0]->GetComponent<engine::UiImage>()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(world.buttons[2]->GetComponent<engine::UiImage>()->color, (Color{1, 1, 1, 0.5f}));
}

}  // namespace
