/*
 * Builds a complete swipe menu from engine objects and gives tests strokes to make and values to
 * read. A stroke enters as pointer input through the UI fixture, reaches the recognizer by way of
 * the gesture service, and goes on to the menu, which moves the strip and recolours the dots.
 * StripX and DotColours read that result back. Page width and dots exist only after the first
 * frame, so the harness has to be stepped before the first stroke.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screens/SwipeMenu.h"
#include "engine/gestures/GestureService.h"
#include "engine/gestures/SwipeGestureRecognizer.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace swipe_test {

struct MenuLayout {
    float viewportWidth = 1080.0f;
    float pages = 3.0f;  // strip width in viewport widths
    // Children of the dots container that are not dots (a label, say).
    int otherDotContainerChildren = 0;
};

// No screen of the app uses a swipe menu, so this scene is where one lives: a viewport of
// one page with a mask and the menu, the strip of coloured pages anchored at its left edge,
// a row of dots under it made from a dot template, and a horizontal swipe recognizer in the
// engine's gesture service, bound to the viewport, that reports to HandleSwipe.
class SwipeMenuTestScene {
  public:
    static constexpr float kPageHeight = 600.0f;
    static constexpr engine::Vector2 kDotSize{40.0f, 40.0f};

    explicit SwipeMenuTestScene(MenuLayout layout = {}) {
        engine::GameObject* viewport =
            ui.AddImage("swipeMenu", nullptr, {layout.viewportWidth, kPageHeight}, {0, 200});
        // The image is there for its shape: the mask clips the strip to it, and the image itself
        // is not drawn.
        viewport->AddComponent<engine::Mask>()->showMaskGraphic = false;
        menu = viewport->AddComponent<app::SwipeMenu>();

        strip = MakeStrip(*viewport, layout);
        dotsContainer = MakeDotsContainer(layout);
        dotTemplate = MakeDotTemplate();

        // All three parts are handed over before any frame runs, since the menu makes its dots at
        // the end of the first one. The template goes in as a plain pointer and stays owned by
        // this scene.
        menu->SetItemsContainer(strip);
        menu->SetProgressDotsContainer(dotsContainer);
        menu->SetProgressDotTemplate(dotTemplate.get());

        swipe = std::make_shared<engine::SwipeGestureRecognizer>();
        // With only these two directions, a vertical stroke is refused here and never becomes a
        // swipe for the menu.
        swipe->direction = engine::SwipeDirection::Left | engine::SwipeDirection::Right;
        engine::BindToObject(*swipe, *viewport);
        // The callback keeps a handle and tests it at each update, so an update that finds no menu
        // is dropped. The cast inside holds because this callback is set on a swipe recognizer
        // only.
        engine::Handle<app::SwipeMenu> target(menu);
        swipe->stateUpdated = [target](engine::GestureRecognizer& g) {
            if (target)
                target->HandleSwipe(static_cast<const engine::SwipeGestureRecognizer&>(g));
        };
        ui.harness.engine().GetService<engine::GestureService>().AddGesture(swipe);
    }

    // A finger stroke of `stroke` pixels from `from`, over ten frames, then one more frame.
    void Swipe(engine::Vector2 from, engine::Vector2 stroke) {
        ui.Press(0, from);
        // Moves in tenths of the stroke: 300 pixels to the left become ten moves of 30. The tenth
        // already reaches the end point, so the release adds no movement.
        for (int i = 1; i <= 10; ++i)
            ui.MoveTo(0, from + stroke * (static_cast<float>(i) / 10.0f));
        ui.Release(0, from + stroke);
    }
    void SwipeOverMenu(engine::Vector2 stroke) { Swipe(MenuOnScreen().Center(), stroke); }

    engine::Rect MenuOnScreen() {
        // Corners 0 and 2 lie diagonally opposite, which is all MinMax needs.
        const auto corners = menu->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return engine::Rect::MinMax(ui.canvas->WorldToScreen(corners[0]),
                                    ui.canvas->WorldToScreen(corners[2]));
    }

    float StripX() { return strip->anchoredPosition().x; }
    float PageWidth() const { return menu->SwipeDelta(); }

    std::vector<engine::Color> DotColours() const {
        std::vector<engine::Color> colours;
        // A dot that is gone is listed as Clear instead of being skipped, so the other dots keep
        // their page index.
        for (const auto& dot : menu->ProgressDots())
            colours.push_back(dot ? dot->color : engine::Color::Clear());
        return colours;
    }

    ui_test::UiFixture ui;
    app::SwipeMenu* menu = nullptr;
    engine::RectTransform* strip = nullptr;
    engine::RectTransform* dotsContainer = nullptr;
    std::unique_ptr<engine::GameObject> dotTemplate;
    std::shared_ptr<engine::SwipeGestureRecognizer> swipe;

  private:
    engine::RectTransform* MakeStrip(engine::GameObject& viewport, const MenuLayout& layout) {
        const float width = layout.viewportWidth * layout.pages;
        engine::GameObject* object =
            engine::GameObject::Create("_itemsContainer", &viewport.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With anchor and pivot both at the left edge, the strip's x is the distance between its
        // left edge and the viewport's: 0 shows page 0, and minus one viewport width shows page 1.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({width, kPageHeight});
        const engine::Color pageColours[] = {engine::Color::FromBytes(255, 196, 0),
                                             engine::Color::FromBytes(0, 170, 255),
                                             engine::Color::FromBytes(120, 200, 80)};
        // A page starts at every multiple of the viewport width below the strip's width, so a part
        // page still gets a full-width image: 2.5 pages of 1080 make 2700, with pages starting at
        // 0, 1080 and 2160.
        for (int i = 0; i * layout.viewportWidth < width; ++i) {
            // Pages are placed from the strip's centre: in a strip 3240 wide, page 0 begins at
            // -1620 and its centre is at -1080.
            const float left = i * layout.viewportWidth - width * 0.5f;
            engine::GameObject* page =
                ui.AddImage("page" + std::to_string(i), object, {layout.viewportWidth, kPageHeight},
                            {left + layout.viewportWidth * 0.5f, 0});
            page->GetComponent<engine::UiImage>()->color = pageColours[i % 3];
        }
        return rect;
    }

    engine::RectTransform* MakeDotsContainer(const MenuLayout& layout) {
        engine::GameObject* object = engine::GameObject::Create(
            "progressDotsContainer", &ui.canvas->gameObject().transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({layout.viewportWidth, 80});
        rect->SetAnchoredPosition({0, -180});
        object->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 24.0f;
        // These are already in the row when the menu makes its dots, so they add to its child
        // count without being among ProgressDots.
        for (int i = 0; i < layout.otherDotContainerChildren; ++i)
            ui.AddImage("label" + std::to_string(i), object, kDotSize);
        return rect;
    }

    static std::unique_ptr<engine::GameObject> MakeDotTemplate() {
        // Made without a parent, so the template itself is not counted among the container's
        // children.
        auto dot = engine::GameObject::CreateTemplate("progressDot");
        dot->AddComponent<engine::RectTransform>()->SetSizeDelta(kDotSize);
        dot->AddComponent<engine::UiImage>()->color = engine::Color::Grey();
        return dot;
    }
};

}  // namespace swipe_test
