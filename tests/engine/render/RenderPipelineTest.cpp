/*
 * These tests build a scene, run it through a frame, a direct camera render or a blit, and then
 * inspect what a recording backend received: its draw lists, pixels, presents and released ids.
 * RenderTestScene supplies the engine, the pipeline, the main camera and that backend, so the
 * checks need no real display. Reading back depends on state set earlier: the pipeline's active
 * target decides whether pixels come from a texture or from the screen. The later tests cover
 * material blits, drawing into part of a target, the pool of temporary targets and the lifetime
 * and ids of targets.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::Rect;
using engine::RenderTexture;
using engine::ShaderProgram;
using engine::Texture;
using testing_support::RenderTestScene;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// The returned pointer is borrowed: the component belongs to the object the harness created, so
// callers adjust it but do not delete it.
engine::Camera* AddCamera(RenderTestScene& scene, const std::string& name, float depth,
                          Color clear) {
    auto* camera = scene.harness.CreateObject(name)->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->clearColor = clear;
    return camera;
}

TEST(RenderFrame, DrawsEnabledScreenCamerasInDepthOrderThenPresents) {
    RenderTestScene scene(8, 8);
    scene.camera->depth = 1;
    scene.camera->clearColor = Color::Red();
    // The main camera already exists with depth 1, so creation order and depth order disagree.
    // Green at -1 has to come out before red at 1.
    AddCamera(scene, "under", -1, Color::Green());
    // Depth -5 would place this camera ahead of both drawn ones, so a missed enabled check would
    // show up in the draw count and in the first clear colour.
    AddCamera(scene, "off", -5, Color::Blue())->SetEnabled(false);
    // This camera stays enabled with the lowest depth; its target texture alone keeps it out of
    // the frame.
    auto* offscreen = AddCamera(scene, "offscreen", -9, Color::White());
    offscreen->targetTexture = *RenderTexture::Create(4, 4);

    scene.harness.Step();

    ASSERT_EQ(scene.backend.draws.size(), 2u);
    EXPECT_EQ(scene.backend.draws[0].list.clear, Color::Green());
    EXPECT_EQ(scene.backend.draws[1].list.clear, Color::Red());
    EXPECT_EQ(scene.backend.draws[0].targetId, 0u);
    EXPECT_EQ(scene.backend.presents, 1);
    // Presents count frames, not cameras: one from the first step plus two here gives 3.
    scene.harness.Step(2);
    EXPECT_EQ(scene.backend.presents, 3);
}

TEST(RenderFrame, NoBackendMeansNoRendering) {
    RenderTestScene scene(8, 8);
    // The recorder itself stays alive in the scene after it is detached, so its empty draw list
    // can still be checked.
    scene.pipeline().SetBackend(nullptr);
    scene.harness.Step();
    EXPECT_TRUE(scene.backend.draws.empty());
    // With no backend there is nothing to read from, and ReadPixels reports that through its
    // result.
    auto dest = *Texture::Create(1, 1);
    EXPECT_FALSE(scene.pipeline().ReadPixels({0, 0, 1, 1}, *dest, 0, 0).Ok());
}

// The capture path: a camera rendered once into a target, whose pixels are read back.
TEST(CameraRender, IntoATargetThenReadBack) {
    // At this scale the view spans 10 units, and the world origin falls on pixel 50 of both axes.
    RenderTestScene scene(100, 100);  // 10 px per unit
    auto* sprite = scene.harness.CreateObject("dot")->AddComponent<engine::SpriteRenderer>();
    // Two texture pixels at 1 pixel per unit make 2 units, which become 20 pixels in the target.
    sprite->sprite = RenderTestScene::SolidSprite(2, 2, kRed, 1.0f);  // 2 × 2 units
    sprite->transform().SetPosition({1, 1, 90});
    scene.camera->clearColor = Color::White();

    auto target = scene.pipeline().GetTemporary(100, 100);
    scene.camera->targetTexture = target;
    // Render draws at once, without a harness step, which is why exactly one draw is recorded
    // below.
    scene.camera->Render();
    // ReadPixels takes its source from the active target, so this must come before the read.
    scene.pipeline().SetActive(target);
    auto capture = *Texture::Create(100, 100);
    ASSERT_TRUE(scene.pipeline().ReadPixels({0, 0, 100, 100}, *capture, 0, 0).Ok());
    // The camera lets go of the target before it returns to the pool, where a later request could
    // receive it. The local handle keeps the object alive for the id check below.
    scene.camera->targetTexture.reset();
    scene.pipeline().ReleaseTemporary(target);

    ASSERT_EQ(scene.backend.draws.size(), 1u);
    EXPECT_EQ(scene.backend.draws[0].targetId, target->id());
    // The sprite covers world (0..2, 0..2): pixels 50..69 on both axes.
    EXPECT_EQ(capture->GetPixel(50, 50), kRed);
    // Pixel 69 is the last one covered, as 50 + 20 - 1 = 69. The two checks after this one take
    // the first pixel beyond each side, 70 and 49.
    EXPECT_EQ(capture->GetPixel(69, 69), kRed);
    EXPECT_EQ(capture->GetPixel(70, 60), kWhite);
    EXPECT_EQ(capture->GetPixel(49, 60), kWhite);
    // Releasing the target also cleared it as the active one, so later reads do not use a pooled
    // texture.
    EXPECT_EQ(scene.pipeline().active(), nullptr);
}

// One rectangle read from a 4-wide screen of the given height into a 4 × 6 texture.
struct ReadCase {
    const char* name;
    int screenHeight;
    Rect rect;
    bool ok;
    int copiedRows;  // rows of the 4-wide destination that got screen pixels
};

class ReadPixelsClip : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadPixelsClip, SkipsWhatLiesOutsideTheSource) {
    const ReadCase& c = GetParam();
    RenderTestScene scene(4, c.screenHeight);
    // A new texture is clear, so a red pixel in the destination can only have come from the
    // screen.
    scene.camera->clearColor = Color::Red();
    scene.harness.Step();
    auto dest = *Texture::Create(4, 6);
    // A partial overlap still succeeds; the result is an error when nothing overlaps.
    EXPECT_EQ(scene.pipeline().ReadPixels(c.rect, *dest, 0, 0).Ok(), c.ok) << c.name;
    int rows = 0;
    // Column 0 can stand for the whole row because each rectangle starts at x = 0 and is 4 wide.
    for (int y = 0; y < 6; ++y)
        rows += dest->GetPixel(0, y) == kRed ? 1 : 0;
    EXPECT_EQ(rows, c.copiedRows) << c.name;
}

// For the overlapping cases the copied rows are the smallest of screen height, rectangle height
// and the texture's 6 rows: min(8, 3, 6) = 3, min(4, 6, 6) = 4 and min(8, 8, 6) = 6. The last
// rectangle starts at y = 10, above a screen 4 high.
INSTANTIATE_TEST_SUITE_P(
    Rects, ReadPixelsClip,
    testing::Values(ReadCase{"inside", 8, {0, 0, 4, 3}, true, 3},
                    ReadCase{"taller than the screen", 4, {0, 0, 4, 6}, true, 4},
                    ReadCase{"taller than the texture", 8, {0, 0, 4, 8}, true, 6},
                    ReadCase{"outside", 4, {0, 10, 4, 2}, false, 0}));

TEST(Blit, FillColorReplacesTheTargetWithInitialValue) {
    RenderTestScene scene(8, 8);
    auto target = *RenderTexture::Create(3, 2);
    Material canvas(ShaderProgram::FillColor);
    // The first fill leaves white with zero alpha. Under alpha blending, a second fill with zero
    // alpha would leave that white in place, so the final pixel tells replacing from blending.
    canvas.SetColor("initialValue", Color{1, 1, 1, 0});
    scene.pipeline().Blit(nullptr, *target, &canvas);
    canvas.SetColor("initialValue", Color::FromBytes(10, 20, 30, 0));
    scene.pipeline().Blit(nullptr, *target, &canvas);

    ASSERT_EQ(scene.backend.draws.size(), 2u);
    const auto& quads = scene.backend.draws[1].list.quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].blend, engine::BlendMode::Replace);
    EXPECT_EQ(quads[0].texture, nullptr);
    // Corners are in target pixels, so the far corner of a full quad equals the target's size, 3 ×
    // 2.
    EXPECT_EQ(quads[0].corners[2], (engine::Vector2{3, 2}));
    // Replaced, not blended: a transparent fill still lands.
    EXPECT_EQ(scene.backend.PixelAt(target->id(), 2, 1), (Color32{10, 20, 30, 0}));
}

TEST(Blit, TexturedTintDrawsTheSourceOrMainTexTinted) {
    RenderTestScene scene(8, 8);
    auto target = *RenderTexture::Create(2, 2);
    auto white = RenderTestScene::SolidSprite(1, 1, kWhite)->texture;
    Material tint(ShaderProgram::TexturedTint);
    tint.SetColor("_Color", Color::Blue());
    tint.SetTexture("_MainTex", white);

    // With a null source the material's own _MainTex is drawn; white multiplied by blue gives pure
    // blue.
    scene.pipeline().Blit(nullptr, *target, &tint);
    EXPECT_EQ(scene.backend.draws.back().list.quads[0].texture, white);
    EXPECT_EQ(scene.backend.PixelAt(target->id(), 0, 0), (Color32{0, 0, 255, 255}));

    auto red = RenderTestScene::SolidSprite(1, 1, kRed)->texture;
    // A white tint leaves the source colour unchanged, so the red pixel below shows which texture
    // was used.
    tint.SetColor("_Color", Color::White());
    // The material still holds white as _MainTex, but a source passed to Blit takes precedence
    // over it.
    scene.pipeline().Blit(red, *target, &tint);
    EXPECT_EQ(scene.backend.draws.back().list.quads[0].texture, red);
    EXPECT_EQ(scene.backend.PixelAt(target->id(), 1, 1), kRed);
}

TEST(Blit, WithoutMaterialCopiesOneTargetIntoAnother) {
    RenderTestScene scene(8, 8);
    auto canvas = *RenderTexture::Create(2, 2);
    auto copy = *RenderTexture::Create(2, 2);
    Material fill(ShaderProgram::FillColor);
    fill.SetColor("initialValue", Color::Green());
    scene.pipeline().Blit(nullptr, *canvas, &fill);
    // The source here is another render target rather than a texture, and its pixels exist only
    // because the fill above drew them.
    scene.pipeline().Blit(canvas, *copy);
    EXPECT_EQ(scene.backend.PixelAt(copy->id(), 1, 0), (Color32{0, 255, 0, 255}));
}

TEST(DrawMaterial, BlendsADabIntoARectOfTheTarget) {
    RenderTestScene scene(8, 8);
    auto canvas = *RenderTexture::Create(6, 6);
    Material fill(ShaderProgram::FillColor);
    fill.SetColor("initialValue", Color::White());
    scene.pipeline().Blit(nullptr, *canvas, &fill);
    Material brush(ShaderProgram::TexturedTint);
    brush.SetTexture("_MainTex", RenderTestScene::SolidSprite(1, 1, kWhite)->texture);
    brush.SetColor("_Color", Color{0, 0, 0, 0.5f});
    // The rectangle is x, y, width and height in target pixels, so it covers pixels 2 and 3 on
    // both axes and leaves (4, 4) untouched.
    scene.pipeline().DrawMaterial(brush, *canvas, {2, 2, 2, 2});

    EXPECT_EQ(scene.backend.draws.back().list.quads[0].blend, engine::BlendMode::Alpha);
    // Half-transparent black over white gives 255 × 0.5 = 127.5, rounded to 128, while alpha stays
    // full: 0.5 + 1 × 0.5 = 1.
    EXPECT_EQ(scene.backend.PixelAt(canvas->id(), 2, 2), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(scene.backend.PixelAt(canvas->id(), 4, 4), kWhite);
}

TEST(TemporaryTargets, ComeBackFromThePoolBySize) {
    RenderTestScene scene(8, 8);
    auto first = RenderTexture::GetTemporary(16, 9);
    ASSERT_NE(first, nullptr);
    // Kept purely to compare identity after the shared handle is gone; it is not dereferenced.
    RenderTexture* raw = first.get();
    scene.pipeline().SetActive(first);
    RenderTexture::ReleaseTemporary(first);
    // The static release reached this scene's pipeline, since it cleared the active target set
    // there.
    EXPECT_EQ(scene.pipeline().active(), nullptr);
    first.reset();

    // The same area with the sides swapped is no match: width and height must both agree.
    auto other = RenderTexture::GetTemporary(9, 16);
    EXPECT_NE(other.get(), raw);
    auto again = RenderTexture::GetTemporary(16, 9);
    EXPECT_EQ(again.get(), raw);
    // The pooled 16 × 9 target is in use again through the previous handle, so this request has to
    // get a new one.
    auto extra = RenderTexture::GetTemporary(16, 9);
    EXPECT_NE(extra.get(), raw);
}

TEST(TemporaryTargets, RefusedSizesGiveNullAndAnError) {
    RenderTestScene scene(8, 8);
    // Failure here is a null pointer plus a logged error, not a result object, so callers have to
    // test for null.
    EXPECT_EQ(scene.pipeline().GetTemporary(0, 5), nullptr);
    EXPECT_TRUE(scene.harness.log().Contains(engine::LogLevel::Error, "GetTemporary"));
}

TEST(RenderTargets, DestroyingOneReleasesItInTheBackend) {
    RenderTestScene scene(8, 8);
    auto target = *RenderTexture::Create(2, 2);
    // Saved first, because the target no longer exists when the backend's list is checked.
    const auto id = target->id();
    target.reset();
    EXPECT_EQ(scene.backend.released, std::vector<std::uint64_t>{id});
}

// Creating a texture between two targets would expose separate counters for the two kinds, which
// could hand out the same id twice.
TEST(RenderTargets, IdsAreUniqueAcrossKinds) {
    auto a = *RenderTexture::Create(1, 1);
    auto b = *Texture::Create(1, 1);
    auto c = *RenderTexture::Create(1, 1);
    EXPECT_NE(a->id(), b->id());
    EXPECT_NE(b->id(), c->id());
    EXPECT_NE(a->id(), c->id());
}

}  // namespace
