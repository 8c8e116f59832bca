#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "app/drawing/EP_DrawPad.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/render/RecordingBackend.h"
#include "tests/engine/ui/UiFixture.h"

namespace drawing_test {

// Stands in for the activity controller: counts the strokes it hears about.
class StrokeOwner : public engine::Component {
    ENGINE_COMPONENT(StrokeOwner)

  public:
    int told = 0;
    void setImageChanged() { ++told; }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(&Component::Methods())
                .Add("setImageChanged", &StrokeOwner::setImageChanged);
        return table;
    }
};

// A stretched photo, over it a stretched raw image that carries a texture draw pad, and the
// pad's tools over both: four tool buttons stacked under a panel, a red swatch, the swatch
// highlight and a hidden ruler line. Strokes start on the photo (the pad's drawSurface)
// unless the options leave it unset. The screen is small so that whole-canvas work stays
// quick; the default keeps the reference proportions.
class DrawPadWorld {
  public:
    struct Options {
        int width = 108;
        int height = 192;
        bool enabled = true;
        bool withOwner = true;  // a component on the activity canvas that hears strokes
        bool withDrawSurface = true;
    };

    DrawPadWorld() : DrawPadWorld(Options{}) {}
    explicit DrawPadWorld(Options options) : ui(options.width, options.height) {
        ui.harness.engine().GetService<engine::RenderPipeline>().SetBackend(&backend);
        if (options.withOwner)
            owner = ui.canvas->gameObject().AddComponent<StrokeOwner>();
        photo = &AddStretched("photo");
        surface = &AddStretched("paintCanvas");
        surface->GetComponent<engine::RawImage>()->raycastTarget = false;
        toolBox = ui.AddImage("toolBox", nullptr, {40, 40}, ToCanvas({20, 20}));
        for (const char* name : {"btnPen", "btnMarker", "btnRuler", "btnEraser"})
            buttons.push_back(
                ui.AddImage(name, buttons.empty() ? toolBox : buttons.back(), {40, 40}));
        swatch = ui.AddImage("redSwatch", nullptr, {60, 60}, {30, -60});
        swatch->GetComponent<engine::UiImage>()->color = engine::Color::Red();
        colorShadow = ui.AddImage("colorShadow", nullptr, {12, 12}, {-30, -60});
        colorShadow->GetComponent<engine::UiImage>()->raycastTarget = false;
        ruler = ui.harness.CreateObject("screenRuler");
        ruler->AddComponent<engine::LineRenderer>();

        surface->SetActive(false);
        pad = surface->AddComponent<app::EP_DrawPad>();
        pad->activityCanvas = &ui.canvas->gameObject();
        pad->toolBox = toolBox;
        pad->colorShadow = colorShadow;
        pad->btnPen = buttons[0];
        pad->btnMarker = buttons[1];
        pad->btnRuler = buttons[2];
        pad->btnEraser = buttons[3];
        pad->screenRuler = ruler;
        if (options.withDrawSurface)
            pad->drawSurface = photo;
        pad->SetEnabled(options.enabled);
        surface->SetActive(true);
        ui.harness.Step();
        pad->OnClickPen();
    }

    // A canvas position of a screen pixel, for elements anchored at the centre.
    engine::Vector2 ToCanvas(engine::Vector2 screen) {
        return (screen - ui.ScreenCenter()) * (1.0f / ui.Scale());
    }

    engine::GameObject& AddStretched(const std::string& name) {
        engine::GameObject* object =
            engine::GameObject::Create(name, &ui.canvas->gameObject().transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        object->AddComponent<engine::RawImage>();
        return *object;
    }

    // A one-finger stroke through the given screen points, one frame per point.
    void Stroke(const std::vector<engine::Vector2>& points) {
        ui.Press(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            ui.MoveTo(0, points[i]);
        ui.Release(0, points.back());
    }
    void Tap(engine::Vector2 at) { Stroke({at}); }

    bool Click(const std::string& method) { return pad->CallMethod(method); }
    void ClickSwatch() {
        const std::any argument(swatch);
        pad->CallMethod("OnClickColor", &argument);
    }

    engine::Color CanvasAt(int x, int y) const {
        return pad->nowTexture[static_cast<std::size_t>(y) * pad->texture->width() + x];
    }
    // The pixel as the texture holds it, the copy that reaches the screen.
    engine::Color32 TextureAt(int x, int y) const { return pad->texture->GetPixel(x, y); }
    bool Painted(int x, int y) const { return TextureAt(x, y).a > 0; }

    testing_support::RecordingBackend backend;
    ui_test::UiFixture ui;
    StrokeOwner* owner = nullptr;
    engine::GameObject* photo = nullptr;
    engine::GameObject* surface = nullptr;
    engine::GameObject* toolBox = nullptr;
    std::vector<engine::GameObject*> buttons;
    engine::GameObject* swatch = nullptr;
    engine::GameObject* colorShadow = nullptr;
    engine::GameObject* ruler = nullptr;
    app::EP_DrawPad* pad = nullptr;
};

}  // namespace drawing_test
