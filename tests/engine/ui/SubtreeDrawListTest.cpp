/*
 * Builds one scene of two canvases and a loose world sprite, then checks which quads the camera's
 * draw list holds with and without a root object. The fixture's constructor makes the scene afresh
 * for each test. Drawn objects are told apart by tint alone: one helper turns a list into its
 * colours in draw order, for whole-list comparisons, and another finds a single quad so that its
 * corners and clip can be compared between a full and a partial list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::GameObject;
using engine::Vector2;
using ui_test::UiFixture;

// Tints serve as identities, so these must differ from each other and from the red, green, blue
// and white used in the fixture. The frame's group halves its alpha, so kFrame shows up in a list
// as {0.5, 0.5, 0.5, 0.5}.
const Color kFrame{0.5f, 0.5f, 0.5f, 1.0f};
const Color kSprite{1.0f, 1.0f, 0.0f, 1.0f};
const Color kWorldSprite{0.0f, 1.0f, 1.0f, 1.0f};

std::vector<Color> Tints(const DrawList& list) {
    std::vector<Color> tints;
    for (const auto& quad : list.quads)
        tints.push_back(quad.tint);
    return tints;
}

// The pointer leads into list.quads, so the list must outlive it and cannot be a temporary. The
// match is on the final tint, group alpha included: the photo is found as FadedRed(), not as
// Color::Red().
const engine::DrawQuad* QuadTinted(const DrawList& list, Color tint) {
    for (const auto& quad : list.quads) {
        if (quad.tint == tint)
            return &quad;
    }
    return nullptr;
}

engine::SpriteRenderer* AddSprite(GameObject& object, Color tint) {
    auto texture = *engine::Texture::Create(4, 4);
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::Create(texture, "dot");
    renderer->color = tint;
    return renderer;
}

void Tint(GameObject& image, Color tint) {
    image.GetComponent<engine::UiImage>()->color = tint;
}

// The activity screen's shape: a masked, half-faded frame holding the content (a photo, a
// world sprite and a hidden sticker), a title over it, a second canvas with a bar, and a
// sprite in the world outside every canvas.
class SubtreeDrawList : public testing::Test {
  protected:
    SubtreeDrawList() {
        frame = ui.AddImage("frame", nullptr, {800, 600});
        Tint(*frame, kFrame);
        frame->AddComponent<engine::Mask>();
        // The tests expect this alpha to reach the images below the frame, red going from 1 to
        // 0.5, but not the sparkle's SpriteRenderer, which keeps alpha 1.
        frame->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
        content = GameObject::Create("content", &frame->transform());
        content->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000});
        // Larger than the 800 x 600 frame in both directions, so the mask has something to cut.
        Tint(*ui.AddImage("photo", content, {1080, 810}), Color::Red());
        AddSprite(*GameObject::Create("sparkle", &content->transform()), kSprite);
        GameObject* hidden = ui.AddImage("hiddenSticker", content);
        Tint(*hidden, Color::White());
        // No expected list contains white, so drawing this inactive object would fail the
        // comparisons.
        hidden->SetActive(false);
        Tint(*ui.AddImage("title", nullptr, {1000, 110}, {0, 300}), Color::Green());

        // The holder has no canvas or RectTransform of its own; the canvas sits on its child. That
        // lets a test pass a root that is only an ancestor of a canvas.
        hudHolder = ui.harness.CreateObject("hudHolder");
        GameObject* hud = GameObject::Create("hud", &hudHolder->transform());
        hud->AddComponent<engine::RectTransform>();
        hud->AddComponent<engine::Canvas>();
        hud->AddComponent<engine::CanvasScaler>();
        Tint(*ui.AddImage("bar", hud, {1080, 200}, {0, -860}), Color::Blue());

        AddSprite(*ui.harness.CreateObject("worldSprite"), kWorldSprite);
    }

    // The photo drawn at half alpha by the frame's group.
    static Color FadedRed() { return Color{1, 0, 0, 0.5f}; }

    UiFixture ui;
    GameObject* frame = nullptr;
    GameObject* content = nullptr;
    GameObject* hudHolder = nullptr;
};

TEST_F(SubtreeDrawList, WithoutARootEverythingIsDrawn) {
    // The order matters as well as the colours. The first canvas gives its images and then the
    // sprite below it, so kSprite follows the title although the sparkle belongs to the content
    // under it.
    EXPECT_EQ(Tints(ui.Draw()),
              (std::vector<Color>{Color{0.5f, 0.5f, 0.5f, 0.5f}, FadedRed(), Color::Green(),
                                  kSprite, Color::Blue(), kWorldSprite}));
}

TEST_F(SubtreeDrawList, RootsKeepOnlyTheirSubtree) {
    struct Case {
        const char* name;
        GameObject* root;
        std::vector<Color> tints;
    };
    // The first case expects red at alpha 0.5, so the group on the frame still counts although the
    // frame is above the root and its own quad is left out.
    const Case cases[] = {
        {"an element: its graphics and the renderers below it", content, {FadedRed(), kSprite}},
        {"the canvas: all of it, nothing of the other canvas",
         &ui.canvas->gameObject(),
         {Color{0.5f, 0.5f, 0.5f, 0.5f}, FadedRed(), Color::Green(), kSprite}},
        {"an object holding a root canvas: that whole canvas", hudHolder, {Color::Blue()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tints(ui.camera->BuildDrawList(*c.root)), c.tints) << c.name;
}

// The content is drawn where it is on the screen, clipped by the frame's mask above it.
TEST_F(SubtreeDrawList, AnElementKeepsItsPlaceAndTheMasksAboveIt) {
    const DrawList whole = ui.Draw();
    const DrawList part = ui.camera->BuildDrawList(*content);
    const engine::DrawQuad* onScreen = QuadTinted(whole, FadedRed());
    const engine::DrawQuad* captured = QuadTinted(part, FadedRed());
    ASSERT_NE(onScreen, nullptr);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->corners, onScreen->corners);
    // Needed before the comparison, because two empty optionals would also compare equal.
    ASSERT_TRUE(captured->clip.has_value());
    EXPECT_EQ(captured->clip, onScreen->clip);
    // The screen is 1080 wide, the canvas's reference width, so one unit is one pixel and the 800
    // unit frame clips at 800.
    EXPECT_NEAR(captured->clip->width, 800.0f, 1e-2f);
    // A partial list still covers the whole screen; it is not cropped to the root.
    EXPECT_EQ(part.width, whole.width);
    EXPECT_EQ(part.height, whole.height);
}

TEST_F(SubtreeDrawList, AHiddenRootDrawsNothing) {
    content->SetActive(false);
    EXPECT_TRUE(ui.camera->BuildDrawList(*content).quads.empty());
    // The hiding moves from the content to its parent. With the content's own flag back on, the
    // second empty list can only come from the ancestor.
    frame->SetActive(false);
    content->SetActive(true);
    EXPECT_TRUE(ui.camera->BuildDrawList(*content).quads.empty()) << "a hidden ancestor";
}

}  // namespace
