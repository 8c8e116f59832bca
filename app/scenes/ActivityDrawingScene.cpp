/*
 * Builds the drawing tools of the activity screen: one hidden area that holds a drawer of colour
 * swatches and a tray of tool buttons. Most buttons call the drawing pad by method name, while the
 * sticker and finish buttons call the activity controller. The builders also store the objects
 * they make in the pad and the controller, which is how both reach them later. The pad must
 * already be set on the controller, and the drawer must be built before its handle is copied.
 */
#include <array>
#include <string>

#include "app/scenes/ActivitySceneParts.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiImage.h"

namespace app::activity_scene {

using namespace scene_parts;

namespace {

// The tray along the bottom edge holds the tools; the drawer of colours above it slides down
// behind the tray (by the pad's fixed 110 units), leaving its lip and its handle in sight.
constexpr float kTrayHeight = 280.0f;
// The drawer's centre is at 335, so it spans 260 to 410 and tucks 20 units behind the tray's top
// edge at 280. Slid down by 110 it spans 150 to 300, which leaves the 20-unit lip.
constexpr float kDrawerY = kTrayHeight + 55.0f;
constexpr Vector2 kDrawerSize{1000, 150};
constexpr float kToolSize = 150.0f;
constexpr float kToolSpacing = 170.0f;
// Brush diameters in pixels on the 1080-wide reference screen: a toddler's finger is wide.
constexpr float kPenSize = 18.0f;
constexpr float kMarkerSize = 44.0f;

struct Swatch {
    const char* name;
    engine::Color color;
};
constexpr std::array kSwatches{
    Swatch{"colorWhite", engine::Color::White()},
    Swatch{"colorCoral", engine::Color::FromBytes(242, 84, 91)},
    Swatch{"colorOrange", engine::Color::FromBytes(255, 138, 61)},
    Swatch{"colorSun", engine::Color::FromBytes(255, 200, 61)},
    Swatch{"colorGreen", engine::Color::FromBytes(123, 201, 80)},
    Swatch{"colorSky", engine::Color::FromBytes(77, 163, 255)},
    Swatch{"colorPurple", engine::Color::FromBytes(142, 108, 239)},
};

// Centres six slots, 0 to 5, on the tray: slot 0 gives 170 * -2.5 = -425 and slot 5 gives 425. A
// seventh tool needs a new middle value and a narrower spacing.
float ToolX(int slot) {
    return kToolSpacing * (static_cast<float>(slot) - 2.5f);
}

void AddColourDrawer(GameObject& area, EP_DrawPad& pad) {
    GameObject& drawer = AddImage(
        AddElement(area, "paintTools", kDrawerSize, {0, kDrawerY}, kBottom), "panel", true);
    pad.toolBox = &drawer;
    constexpr float kSpacing = 140.0f;
    // Centres the row whatever the number of swatches: seven of them span six gaps, so the first
    // stands at -420 and the last at 420.
    const float firstX = -kSpacing * static_cast<float>(kSwatches.size() - 1) * 0.5f;
    pad.colorShadow = &NoTouch(
        AddImage(AddElement(drawer, "colorShadow", {150, 150}, {firstX, 0}), "swatch_highlight"));
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const float x = firstX + kSpacing * static_cast<float>(i);
        engine::Button& swatch =
            AddButton(drawer, kSwatches[i].name, "swatch", {kTouchTarget, kTouchTarget}, {x, 0});
        swatch.GetComponent<engine::UiImage>()->color = kSwatches[i].color;
        // Each swatch passes its own object as the argument, so one handler serves the whole row.
        Bind(swatch, pad, "OnClickColor", std::any(&swatch.gameObject()));
    }
    // The handle stands above the drawer and travels with it.
    engine::Button& handle =
        Bind(AddButton(drawer, "OnClickSwitch", "handle_bar", {280, kTouchTarget}, {0, 135}), pad,
             "OnClickSwitch");
    handle.GetComponent<engine::UiImage>()->preserveAspect = true;
}

void AddToolTray(GameObject& area, ActivityController& c, EP_DrawPad& pad) {
    GameObject& tray = AddImage(
        AddElement(area, "toolTray", {1080, kTrayHeight}, {0, kTrayHeight * 0.5f}, kBottom),
        "panel", true);
    SpanWidth(tray, 0.0f, 0, 0);
    const Vector2 size{kToolSize, kToolSize};
    engine::Button& pen =
        Bind(AddButton(tray, "penBtn", "pen", size, {ToolX(0), -10}), pad, "OnClickPen");
    c.penBtn = &pen.gameObject();
    pad.btnPen = c.penBtn;
    pad.btnMarker =
        &Bind(AddButton(tray, "markerBtn", "marker", size, {ToolX(1), -10}), pad, "OnClickMarker")
             .gameObject();
    pad.btnEraser =
        &Bind(AddButton(tray, "eraserBtn", "eraser", size, {ToolX(2), -10}), pad, "OnClickEraser")
             .gameObject();
    Bind(AddButton(tray, "OnClickClear", "undo", size, {ToolX(3), -10}), pad, "OnClickClear");
    Bind(AddButton(tray, "ShowStickersMenu", "sticker", size, {ToolX(4), -10}), c,
         "ShowStickersMenu");
    Bind(AddButton(tray, "CancelDrawArea", "yes", size, {ToolX(5), -10}), c, "CancelDrawArea");
}

}  // namespace

void AddDrawingTools(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    EP_DrawPad& pad = *c.drawPad;
    const auto& screen = canvas.engine()->GetService<engine::Screen>();
    // Brush sizes are in screen pixels, so they grow with the screen: at 1440 pixels wide k is
    // 1.33 and the pen is 24 pixels. The width is read once, here.
    const float k = static_cast<float>(screen.width) / 1080.0f;
    pad.rawBrushSize = kPenSize * k;
    pad.markerBrushSize = kMarkerSize * k;
    pad.activityCanvas = &canvas;
    GameObject& area = Hidden(SpanWidth(
        AddElement(canvas, "drawArea", {1080, kTrayHeight + 220}, {0, 250}, kBottom), 0.0f, 0, 0));
    Wide(layout, area, InColumn({0, 250}, {1080, kTrayHeight + 220}, 0.0f));
    c.drawArea = &area;
    AddColourDrawer(area, pad);
    // Copies the handle that AddColourDrawer has just stored in the pad, so this line must follow
    // that call.
    c.paintTools = pad.toolBox;
    AddToolTray(area, c, pad);
}

}  // namespace app::activity_scene
