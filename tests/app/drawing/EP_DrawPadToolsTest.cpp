/*
 * Drives a drawing pad through its button handlers and checks the brush state, button looks,
 * swatch highlight, tool panel and painted texture that result. A test builds a DrawPadWorld, in
 * which the pen is already the current tool, sends it presses by name, and then reads the pad's
 * public fields and the scene objects. What a press does can depend on the ones before it, so the
 * order within a sequence is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drawing/EP_DrawPad.h"
#include "tests/app/drawing/DrawPadWorld.h"

namespace {

using drawing_test::DrawPadWorld;
using engine::Color;

Color LookOf(const engine::GameObject* button) {
    return button->GetComponent<engine::UiImage>()->color;
}

// Presses by name: a tool button's handler, or "Swatch" for the red colour swatch.
void Press(DrawPadWorld& world, const std::string& press) {
    // The swatch has its own world call; a tool name is joined to the handler prefix, so "Pen"
    // becomes "OnClickPen". A click that reports failure fails here instead of passing as a press
    // that changed nothing.
    if (press == "Swatch")
        world.ClickSwatch();
    else
        ASSERT_TRUE(world.Click("OnClick" + press));
}

TEST(EP_DrawPadTools, PressSequencesSetBrushColourSizeAndTool) {
    struct Case {
        std::vector<std::string> presses;  // after the pen, which the world selects
        Color color;
        float size;
        int tool;  // index into the world's buttons: pen, marker, ruler, eraser
    };
    const Color red = Color::Red();
    const Color clear = Color::Clear();
    // The eraser paints with the clear colour but the picked one is kept: swatch, eraser, pen ends
    // red at size 6. A swatch pressed while the eraser is current is not kept, so eraser, swatch,
    // pen ends white. The ruler does not become the tool: marker, ruler stays at index 1 and size
    // 12.
    const std::vector<Case> cases = {
        {{}, Color::White(), 6, 0},
        {{"Marker"}, Color::White(), 12, 1},
        {{"Swatch", "Marker"}, red, 12, 1},
        {{"Swatch", "Eraser"}, clear, 12, 3},
        {{"Swatch", "Eraser", "Pen"}, red, 6, 0},
        {{"Swatch", "Eraser", "Marker"}, red, 12, 1},
        {{"Eraser", "Swatch", "Pen"}, Color::White(), 6, 0},
        {{"Marker", "Ruler"}, Color::White(), 12, 1},
        {{"Eraser", "Eraser", "Pen"}, Color::White(), 6, 0},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& p : c.presses)
            label += p + " ";
        SCOPED_TRACE("pen then " + label);
        DrawPadWorld world;
        for (const std::string& p : c.presses)
            Press(world, p);
        EXPECT_EQ(world.pad->currentColor, c.color);
        EXPECT_EQ(world.pad->currentBrushSize, c.size);
        EXPECT_EQ(world.pad->currentTool.Get(), world.buttons[c.tool]);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(world.buttons[i]->name());
            // The current tool's button is fully opaque; the other three are at half alpha.
            EXPECT_EQ(LookOf(world.buttons[i]),
                      (i == c.tool ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.5f}));
        }
    }
}

// A press on the current tool's button, or on the ruler, changes nothing, looks included.
TEST(EP_DrawPadTools, CurrentToolAndRulerPressesLeaveEverythingAsItIs) {
    for (const char* press : {"Pen", "Ruler"}) {
        SCOPED_TRACE(press);
        DrawPadWorld world;
        world.ClickSwatch();
        // Blue is neither of the two looks a tool change gives, so a press that rewrote a button's
        // look would show.
        for (engine::GameObject* button : world.buttons)
            button->GetComponent<engine::UiImage>()->color = Color::Blue();
        Press(world, press);
        EXPECT_EQ(world.pad->currentTool.Get(), world.buttons[0]);
        EXPECT_EQ(world.pad->currentColor, Color::Red());
        for (engine::GameObject* button : world.buttons)
            EXPECT_EQ(LookOf(button), Color::Blue());
    }
}

TEST(EP_DrawPadTools, SwatchMovesTheHighlightAndColoursBrushAndRuler) {
    DrawPadWorld world;
    world.ClickSwatch();
    EXPECT_EQ(world.colorShadow->transform().localPosition(),
              world.swatch->transform().localPosition());
    const auto* line = world.ruler->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->startColor, Color::Red());
    EXPECT_EQ(line->endColor, Color::Red());
    // The eraser's colour change leaves the ruler line alone.
    world.Click("OnClickEraser");
    EXPECT_EQ(line->startColor, Color::Red());
}

TEST(EP_DrawPadTools, ToolPanelSlidesDownThenUpBy110) {
    DrawPadWorld world;
    const float start = world.toolBox->transform().localPosition().y;
    world.Click("OnClickSwitch");
    EXPECT_FALSE(world.pad->isToolBoxOpen);
    EXPECT_FLOAT_EQ(world.toolBox->transform().localPosition().y, start - 110.0f);
    world.Click("OnClickSwitch");
    EXPECT_TRUE(world.pad->isToolBoxOpen);
    EXPECT_FLOAT_EQ(world.toolBox->transform().localPosition().y, start);
}

TEST(EP_DrawPadTools, EraserBlendsStrokesBackToTransparent) {
    DrawPadWorld world;
    world.Tap({50, 100});
    // Without this check a tap that painted nothing would also leave the pixel transparent, and
    // the test would pass.
    ASSERT_TRUE(world.Painted(50, 100));
    world.Click("OnClickEraser");
    world.Tap({50, 100});
    EXPECT_EQ(world.TextureAt(50, 100), (engine::Color32{0, 0, 0, 0}));
}

}  // namespace
