/*
 * Builds a running draw pad that a test can press, click and read back pixel by pixel. Touches go
 * in through the UI fixture and tool choices through CallMethod by handler name; what the pad
 * draws comes out in the recording backend, looked up under the id of the pad's current rtSource.
 * The reading methods therefore need that target to exist, which is why the constructor steps one
 * frame before it returns.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "app/drawing/EP_DrawPadRT.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/render/RecordingBackend.h"
#include "tests/engine/ui/UiFixture.h"

namespace drawing_test {

// A render-target draw pad on a stretched raw image that takes no raycasts, its three tool
// buttons and a swatch kept out of the way of presses, a hidden ruler line, a solid white
// brush and a history of maxHistory copies, over a recording backend.
class DrawPadRTWorld {
  public:
    explicit DrawPadRTWorld(int maxHistory = 8) : ui(220, 160) {
        // Set before the first Step, so that the opening fill of the canvas is recorded as well.
        ui.harness.engine().GetService<engine::RenderPipeline>().SetBackend(&backend);
        engine::GameObject* surface =
            engine::GameObject::Create("drawPadRT", &ui.canvas->gameObject().transform());
        auto* rect = surface->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        // A raycast target under the press stops a stroke, and this image covers the whole canvas.
        surface->AddComponent<engine::RawImage>()->raycastTarget = false;
        // The order fixes the indices used below and in the tests: 0 to 2 are the tools, 3 is the
        // swatch.
        for (const char* name : {"btnPen", "btnRuler", "btnEraser", "redSwatch"}) {
            engine::GameObject* button = ui.AddImage(name, nullptr, {10, 10}, {-100, -140});
            button->GetComponent<engine::UiImage>()->raycastTarget = false;
            buttons.push_back(button);
        }
        buttons[3]->GetComponent<engine::UiImage>()->color = engine::Color::Red();
        ruler = ui.harness.CreateObject("screenRuler");
        ruler->AddComponent<engine::LineRenderer>();
        brush = engine::Texture::Create(4, 4).Value();
        brush->Fill({255, 255, 255, 255});
        brush->Apply();

        // The pad is added while its object is inactive, so its fields are filled in before
        // activation and the first frame.
        surface->SetActive(false);
        pad = surface->AddComponent<app::EP_DrawPadRT>();
        pad->brush = brush;
        pad->maxHistoryRT = maxHistory;
        pad->btnPen = buttons[0];
        pad->btnRuler = buttons[1];
        pad->btnEraser = buttons[2];
        pad->screenRuler = ruler;
        surface->SetActive(true);
        ui.harness.Step();
        pad->OnClickPen();
    }

    void Stroke(const std::vector<engine::Vector2>& points) {
        // Needs at least one point, since front and back of an empty vector are undefined. A
        // single point gives a press and a release with no move.
        ui.Press(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            ui.MoveTo(0, points[i]);
        ui.Release(0, points.back());
    }
    bool Click(const std::string& method) { return pad->CallMethod(method); }
    void ClickSwatch() {
        const std::any argument(buttons[3]);
        pad->CallMethod("OnClickColor", &argument);
    }

    engine::Color32 CanvasAt(int x, int y) const {
        return backend.PixelAt(pad->rtSource->id(), x, y);
    }
    // Compares all four channels exactly with the canvas colour, so a spot painted over with the
    // eraser's white counts as blank too.
    bool Blank(int x, int y) const { return CanvasAt(x, y) == engine::Color32{255, 255, 255, 255}; }

    // The brush dabs drawn into the canvas since the draw call at index from.
    std::vector<engine::DrawQuad> DabsSince(std::size_t from) const {
        std::vector<engine::DrawQuad> dabs;
        for (std::size_t i = from; i < backend.draws.size(); ++i) {
            const auto& call = backend.draws[i];
            // Draws into other targets, such as the screen, are not dabs; the id is that of the
            // target held now, not at the time of the draw.
            if (call.targetId != pad->rtSource->id())
                continue;
            for (const engine::DrawQuad& quad : call.list.quads) {
                // Alpha blending is what tells a dab from other quads drawn into the same canvas.
                if (quad.blend == engine::BlendMode::Alpha)
                    dabs.push_back(quad);
            }
        }
        return dabs;
    }

    // Declared before ui so that it is destroyed after it: the pipeline in ui's engine was given
    // this object's address.
    testing_support::RecordingBackend backend;
    ui_test::UiFixture ui;
    std::vector<engine::GameObject*> buttons;
    engine::GameObject* ruler = nullptr;
    std::shared_ptr<engine::Texture> brush;
    app::EP_DrawPadRT* pad = nullptr;
};

}  // namespace drawing_test
