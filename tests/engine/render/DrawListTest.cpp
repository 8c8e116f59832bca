/*
 * Checks the list of quads that a camera builds from sprite and line renderers, without drawing
 * anything. Each test places objects in a RenderTestScene, calls BuildDrawList on its camera and
 * inspects the quads: corners in screen pixels, texture coordinates, tint and order. A scene of
 * 1000 × 1000 pixels gives 100 pixels per unit with the origin at (500, 500), which keeps the
 * expected numbers easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using testing_support::RenderTestScene;

// The average of the four corners, which is the object's position on screen when the sprite's
// pivot is in the middle.
engine::Vector2 Centre(const engine::DrawQuad& quad) {
    Vector2 sum;
    for (const auto& c : quad.corners)
        sum += c;
    return sum * 0.25f;
}

// Adds an object with a red 20 × 10 pixel sprite, under parent if one is given and otherwise
// through the harness. Tests change the returned renderer before they build the draw list.
SpriteRenderer* AddSprite(RenderTestScene& scene, const std::string& name, Vector3 at,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject* object = parent ? engine::GameObject::Create(name, &parent->transform())
                                        : scene.harness.CreateObject(name);
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = RenderTestScene::SolidSprite(20, 10, {255, 0, 0, 255});
    return renderer;
}

// A screen size with the pixel where the sprite's centre must land. pixelsPerUnit also scales the
// sprite's half size when the corners are checked.
struct DropCase {
    int width;
    int height;
    Vector2 centre;
    float pixelsPerUnit;  // of the screen: height / 10
};

class SpriteDrop : public testing::TestWithParam<DropCase> {};

TEST_P(SpriteDrop, SpriteAtTheInitialDropLandsOnItsPixel) {
    const DropCase& c = GetParam();
    RenderTestScene scene(c.width, c.height);
    AddSprite(scene, "drop", {0.1f, 0.6f, 90});
    const DrawList list = scene.camera->BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.width, c.width);
    EXPECT_EQ(list.height, c.height);
    EXPECT_NEAR(Centre(list.quads[0]).x, c.centre.x, 1e-2f);
    EXPECT_NEAR(Centre(list.quads[0]).y, c.centre.y, 1e-2f);
    // 20 × 10 texture pixels at 100 per unit, pivot in the middle.
    const auto& corners = list.quads[0].corners;
    // Corner 0 is the lower left and corner 2 the upper right. Half the width is 0.1 units, or
    // 19.2 pixels at 192 per unit, and half the height is 0.05 units, or 9.6 pixels.
    EXPECT_NEAR(corners[0].x, c.centre.x - 0.1f * c.pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(corners[0].y, c.centre.y - 0.05f * c.pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(corners[2].x, c.centre.x + 0.1f * c.pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(corners[2].y, c.centre.y + 0.05f * c.pixelsPerUnit, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpriteDrop,
                         testing::Values(DropCase{1080, 1920, {559.2f, 1075.2f}, 192},
                                         DropCase{720, 1280, {372.8f, 716.8f}, 128}));

// Each sprite gets its own colour, so the tints reveal the drawing order. The parent and child
// keep the same sorting order, which leaves the hierarchy to decide between them: the parent comes
// first and the child is drawn over it.
TEST(DrawListOrder, SortingOrderFirstThenHierarchy) {
    RenderTestScene scene;
    auto* back = AddSprite(scene, "back", {});
    auto* parent = AddSprite(scene, "parent", {});
    auto* child = AddSprite(scene, "child", {}, &parent->gameObject());
    auto* front = AddSprite(scene, "front", {});
    back->color = Color::Red();
    parent->color = Color::Green();
    child->color = Color::Blue();
    front->color = Color::Black();
    front->sortingOrder = 5;
    back->sortingOrder = -1;

    const DrawList list = scene.camera->BuildDrawList();
    std::vector<Color> tints;
    for (const auto& quad : list.quads)
        tints.push_back(quad.tint);
    EXPECT_EQ(tints,
              (std::vector<Color>{Color::Red(), Color::Green(), Color::Blue(), Color::Black()}));
}

// Covers an inactive object, an object under an inactive parent, a disabled renderer and a
// renderer without a sprite. The child is not switched off itself, so it shows that activity is
// inherited down the hierarchy.
TEST(DrawListOrder, InactiveObjectsAndDisabledRenderersDrawNothing) {
    RenderTestScene scene;
    auto* hidden = AddSprite(scene, "hidden", {});
    auto* parent = AddSprite(scene, "parent", {});
    AddSprite(scene, "child", {}, &parent->gameObject());
    auto* disabled = AddSprite(scene, "disabled", {});
    auto* noSprite = AddSprite(scene, "noSprite", {});
    hidden->gameObject().SetActive(false);
    parent->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    noSprite->sprite.reset();
    EXPECT_TRUE(scene.camera->BuildDrawList().quads.empty());
}

TEST(SpriteRendererQuad, UsesRegionUvsTintAndScale) {
    RenderTestScene scene(1000, 1000);  // 100 px per unit
    auto* renderer = AddSprite(scene, "s", {});
    auto sprite = RenderTestScene::SolidSprite(40, 20, {0, 0, 0, 255});
    // The region starts at x = 10 and is 20 × 10 in a 40 × 20 texture, so u runs from 10 / 40 =
    // 0.25 to 30 / 40 = 0.75 and v from 0 to 10 / 20 = 0.5.
    sprite->rect = {10, 0, 20, 10};
    // A pivot at the region's lower-left corner puts corner 0 right on the object's position, the
    // screen centre. Scaling then grows the quad up and to the right.
    sprite->pivot = {0, 0};
    renderer->sprite = sprite;
    renderer->color = Color::Green();
    renderer->transform().SetLocalScale({2, 3, 1});

    const auto list = scene.camera->BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    const auto& quad = list.quads[0];
    EXPECT_EQ(quad.texture, sprite->texture);
    EXPECT_EQ(quad.tint, Color::Green());
    EXPECT_EQ(quad.corners[0], (Vector2{500, 500}));
    // 20 × 10 pixels are 0.2 × 0.1 units, scaled 2 × 3, at 100 px per unit.
    EXPECT_EQ(quad.corners[2], (Vector2{540, 530}));
    EXPECT_EQ(quad.uvs[0], (Vector2{0.25f, 0}));
    EXPECT_EQ(quad.uvs[2], (Vector2{0.75f, 0.5f}));
}

TEST(SpriteRendererQuad, TurnsWithItsTransform) {
    RenderTestScene scene(1000, 1000);
    auto* renderer = AddSprite(scene, "s", {});
    // The turn is counter-clockwise. Corner 0 lies at (-10, -5) from the centre before it and at
    // (5, -10) after it, hence (505, 490).
    renderer->transform().SetEulerAngles({0, 0, 90});
    const auto quad = scene.camera->BuildDrawList().quads.at(0);
    // The 20 px wide, 10 px high sprite stands upright after a quarter turn.
    EXPECT_NEAR(quad.corners[0].x, 505.0f, 1e-3f);
    EXPECT_NEAR(quad.corners[0].y, 490.0f, 1e-3f);
    EXPECT_NEAR(quad.corners[2].x, 495.0f, 1e-3f);
    EXPECT_NEAR(quad.corners[2].y, 510.0f, 1e-3f);
}

// A line and its expected quad. Facing from the start to the end, the corners are the start's
// right side, the end's right side, the end's left side and the start's left side.
struct LineCase {
    const char* name;
    Vector3 from;
    Vector3 to;
    std::array<Vector2, 4> corners;  // screen pixels, 100 px per unit on 1000 × 1000
};

class LineQuad : public testing::TestWithParam<LineCase> {};

TEST_P(LineQuad, CornersSitHalfTheWidthAcrossTheLine) {
    const LineCase& c = GetParam();
    RenderTestScene scene(1000, 1000);
    auto* line = scene.harness.CreateObject("line")->AddComponent<engine::LineRenderer>();
    // Half of 0.2 units is 10 pixels to either side. On the diagonal that splits into 10 / √2 =
    // 7.0711 pixels along each axis.
    line->width = 0.2f;
    line->SetPosition(0, c.from);
    line->SetPosition(1, c.to);
    const auto list = scene.camera->BuildDrawList();
    // With its colours left at their defaults, the line is a single quad.
    ASSERT_EQ(list.quads.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(list.quads[0].corners[i].x, c.corners[i].x, 1e-3f) << c.name << " corner " << i;
        EXPECT_NEAR(list.quads[0].corners[i].y, c.corners[i].y, 1e-3f) << c.name << " corner " << i;
    }
    // Lines carry no texture, so code that walks the quads has to accept null here.
    EXPECT_EQ(list.quads[0].texture, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineQuad,
    testing::Values(
        LineCase{
            "rightwards", {0, 0, 0}, {1, 0, 0}, {{{500, 490}, {600, 490}, {600, 510}, {500, 510}}}},
        LineCase{
            "upwards", {0, 0, 5}, {0, 2, 5}, {{{510, 500}, {510, 700}, {490, 700}, {490, 500}}}},
        LineCase{"diagonal",
                 {0, 0, 0},
                 {1, 1, 0},
                 {{{507.0711f, 492.9289f},
                   {607.0711f, 592.9289f},
                   {592.9289f, 607.0711f},
                   {492.9289f, 507.0711f}}}}));

TEST(LineColours, TwoColoursBlendAlongTheLine) {
    RenderTestScene scene(1000, 1000);
    auto* line = scene.harness.CreateObject("line")->AddComponent<engine::LineRenderer>();
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->startColor = Color::Black();
    line->endColor = Color::White();
    const auto quads = scene.camera->BuildDrawList().quads;
    // Two different colours split the line into kGradientSteps quads, each with a single tint.
    ASSERT_EQ(quads.size(), static_cast<std::size_t>(engine::LineRenderer::kGradientSteps));
    EXPECT_NEAR(quads.front().corners[0].x, 400.0f, 1e-3f);
    EXPECT_NEAR(quads.back().corners[1].x, 600.0f, 1e-3f);
    for (std::size_t i = 1; i < quads.size(); ++i) {
        EXPECT_GT(quads[i].tint.r, quads[i - 1].tint.r);
        // One piece's end corner is the next one's start corner, so no gap opens between them.
        EXPECT_EQ(quads[i].corners[0], quads[i - 1].corners[1]);
    }
    // The outer pieces need only come close to black and white, since each has one tint for its
    // whole stretch of the line.
    EXPECT_LT(quads.front().tint.r, 0.1f);
    EXPECT_GT(quads.back().tint.r, 0.9f);
}

// With both ends at one point there is no direction to set the width across, so no quad is
// expected rather than one without area.
TEST(LineColours, ALineOfNoLengthDrawsNothing) {
    RenderTestScene scene;
    auto* line = scene.harness.CreateObject("line")->AddComponent<engine::LineRenderer>();
    line->SetPosition(0, {1, 1, 0});
    line->SetPosition(1, {1, 1, 0});
    EXPECT_TRUE(scene.camera->BuildDrawList().quads.empty());
}

}  // namespace
