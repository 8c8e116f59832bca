#include <gtest/gtest.h>

#include <string>

#include "app/drawing/EP_DrawPad.h"
#include "tests/app/drawing/DrawPadWorld.h"

namespace {

using drawing_test::DrawPadWorld;
using engine::Vector2;

// Screen points of the world below: the photo covers the lower nine tenths of the screen.
constexpr Vector2 kOnPhoto{30, 140};
constexpr Vector2 kInsidePhoto{84, 56};  // on an element that is a child of the photo
constexpr Vector2 kOnToolButton{20, 20};
constexpr Vector2 kOnSwatch{57, 90};
constexpr Vector2 kOnPopup{80, 140};
constexpr Vector2 kAbovePhoto{50, 185};

// The pad's world with the photo cut short at the top, an element inside the photo and a
// popup over it, as the decorate screen has them.
struct StrokeStartWorld {
    explicit StrokeStartWorld(bool withDrawSurface) : world({.withDrawSurface = withDrawSurface}) {
        world.photo->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0.9f});
        world.ui.AddImage("photoDetail", world.photo, {100, 100}, {300, -300});
        world.ui.AddImage("popup", nullptr, {200, 200}, world.ToCanvas(kOnPopup));
    }

    void SetRaycastTarget(engine::GameObject* object, bool takes) {
        object->GetComponent<engine::Graphic>()->raycastTarget = takes;
    }

    DrawPadWorld world;
};

TEST(EP_DrawPadStrokeStart, OnlyPressesOnTheDrawSurfacePaint) {
    struct Case {
        std::string name;
        bool withDrawSurface;
        bool photoTakesRaycasts;
        bool padSurfaceTakesRaycasts;
        Vector2 at;
        bool paints;
    };
    const Case cases[] = {
        {"on the photo", true, true, false, kOnPhoto, true},
        {"on an element inside the photo", true, true, false, kInsidePhoto, true},
        {"on a tool button over the photo", true, true, false, kOnToolButton, false},
        {"on a colour swatch over the photo", true, true, false, kOnSwatch, false},
        {"on a popup over the photo", true, true, false, kOnPopup, false},
        {"outside everything", true, true, false, kAbovePhoto, false},
        {"on the photo through the pad's own surface", true, true, true, kOnPhoto, true},
        {"on the pad's own surface outside the photo", true, true, true, kAbovePhoto, false},
        {"unset: on nothing", false, false, false, kOnPhoto, true},
        {"unset: on the pad's own surface", false, false, true, kOnPhoto, true},
        {"unset: on a tool button", false, false, true, kOnToolButton, false},
        {"unset: on another element", false, true, false, kOnPhoto, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeStartWorld scene(c.withDrawSurface);
        DrawPadWorld& world = scene.world;
        scene.SetRaycastTarget(world.photo, c.photoTakesRaycasts);
        scene.SetRaycastTarget(world.surface, c.padSurfaceTakesRaycasts);

        world.Tap(c.at);

        EXPECT_EQ(world.Painted(static_cast<int>(c.at.x), static_cast<int>(c.at.y)), c.paints);
        EXPECT_EQ(world.pad->texHistory.size(), c.paints ? 1u : 0u);
        EXPECT_EQ(world.owner->told > 0, c.paints);
    }
}

// A stroke begun on the photo keeps painting when the finger passes over the tools.
TEST(EP_DrawPadStrokeStart, StrokeBegunOnThePhotoCrossesTheTools) {
    DrawPadWorld world;
    world.Stroke({{40, 20}, {30, 20}, {20, 20}, {10, 20}, {4, 20}});
    EXPECT_TRUE(world.Painted(20, 20));
    EXPECT_TRUE(world.Painted(10, 20));
    EXPECT_EQ(world.pad->texHistory.size(), 1u);
}

}  // namespace
