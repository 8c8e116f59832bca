/*
 * Works the tool buttons, tool panel, swatches and line colour of a draw pad and measures its
 * canvas. The functions keep no state of their own. A null object is skipped, or gives white where
 * a colour is returned.
 */
#include "app/drawing/DrawPadParts.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

namespace app::draw_pad {

namespace {

constexpr float kToolBoxSlide = 110.0f;
constexpr engine::Color kChosenLook{1, 1, 1, 1};
constexpr engine::Color kOtherLook{1, 1, 1, 0.5f};

}  // namespace

void ShowChosenTool(const Object& chosen, std::initializer_list<const Object*> buttons) {
    for (const Object* button : buttons) {
        engine::GameObject* object = button->Get();
        engine::Graphic* image = object ? object->GetComponent<engine::Graphic>() : nullptr;
        if (image)
            image->color = object == chosen.Get() ? kChosenLook : kOtherLook;
    }
}

void SlideToolBox(engine::GameObject* toolBox, bool nowOpen) {
    if (!toolBox)
        return;
    engine::Transform& t = toolBox->transform();
    engine::Vector3 position = t.localPosition();
    // The move is relative to where the panel stands, so opening and closing must alternate: two
    // openings in a row would leave it 220 up instead of 110.
    position.y += nowOpen ? kToolBoxSlide : -kToolBoxSlide;
    t.SetLocalPosition(position);
}

engine::Color PickSwatch(engine::GameObject* colorShadow, engine::GameObject* swatch) {
    if (!swatch)
        return engine::Color::White();
    // Local positions are copied, so the highlight meets the swatch only when both are placed in
    // the same parent space.
    if (colorShadow)
        colorShadow->transform().SetLocalPosition(swatch->transform().localPosition());
    const engine::Graphic* image = swatch->GetComponent<engine::Graphic>();
    return image ? image->color : engine::Color::White();
}

void SetLineColor(engine::LineRenderer* line, engine::Color color) {
    if (!line)
        return;
    line->startColor = color;
    line->endColor = color;
}

engine::Vector2 CanvasSize(const engine::Component& pad, float textureScale) {
    float width = engine::Screen::kDefaultWidth;
    float height = engine::Screen::kDefaultHeight;
    // The main camera comes first, then the screen service, then the defaults. A camera of 1080 by
    // 1920 pixels at scale 0.5 gives 540 by 960.
    if (const engine::Camera* camera = engine::Camera::main()) {
        width = static_cast<float>(camera->pixelWidth());
        height = static_cast<float>(camera->pixelHeight());
    } else if (engine::Engine* e = pad.engine()) {
        const auto& screen = e->GetService<engine::Screen>();
        width = static_cast<float>(screen.width);
        height = static_cast<float>(screen.height);
    }
    return {textureScale * width, textureScale * height};
}

}  // namespace app::draw_pad
