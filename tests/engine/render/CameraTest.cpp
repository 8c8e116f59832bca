/*
 * Checks the camera's mapping between world units and pixels in both directions. The scenes show
 * 10 world units from bottom to top, so the pixel height sets the scale, and world (0, 0) falls on
 * the middle of the screen until the camera moves. The parameterised test sends each point out and
 * back; the single tests then vary depth, camera position, target texture and the choice of main
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Vector3;
using testing_support::RenderTestScene;

// One screen size with a world point and its expected screen point, whose z is a depth in world
// units, not pixels.
struct ScreenCase {
    int width;
    int height;
    Vector3 world;
    Vector3 screen;  // worked out by hand: 192 px per unit on 1920 rows, 128 on 1280
};

class CameraMapping : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraMapping, WorldToScreenMatchesAndRoundTrips) {
    const ScreenCase& c = GetParam();
    RenderTestScene scene(c.width, c.height);
    const Vector3 screen = scene.camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
    const Vector3 back = scene.camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
}

// For example, x = 0.1 at 1080 × 1920 gives 540 + 0.1 × 192 = 559.2, and x = -2.8125 is the left
// edge, since 2.8125 × 192 = 540. The last case has a negative depth and must still map.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraMapping,
    testing::Values(ScreenCase{1080, 1920, {0, 0, 0}, {540, 960, 0}},
                    ScreenCase{1080, 1920, {0.1f, 0.6f, 90}, {559.2f, 1075.2f, 90}},
                    ScreenCase{1080, 1920, {-2.8125f, -5, 10}, {0, 0, 10}},
                    ScreenCase{1080, 1920, {0, -3, 90}, {540, 384, 90}},
                    ScreenCase{720, 1280, {0, 0, 0}, {360, 640, 0}},
                    ScreenCase{720, 1280, {0.1f, 0.6f, 90}, {372.8f, 716.8f, 90}},
                    ScreenCase{720, 1280, {2.8125f, 5, -10}, {720, 1280, -10}}));

TEST(Camera, ScreenToWorldTakesDepthAlongForward) {
    RenderTestScene scene(720, 1280);
    const Vector3 world = scene.camera->ScreenToWorldPoint({360, 640, 90});
    EXPECT_NEAR(world.z, 90.0f, 1e-5f);
    EXPECT_NEAR(world.x, 0.0f, 1e-5f);
}

TEST(Camera, FollowsItsObjectsPosition) {
    RenderTestScene scene;
    scene.camera->transform().SetPosition({1, 2, -10});
    const Vector3 screen = scene.camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-3f);
    // Depth is measured from the camera: 0 - (-10) = 10.
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
}

TEST(Camera, TargetTextureSetsThePixelSize) {
    RenderTestScene scene;
    scene.camera->targetTexture = *engine::RenderTexture::Create(200, 400);
    EXPECT_EQ(scene.camera->pixelWidth(), 200);
    EXPECT_EQ(scene.camera->pixelHeight(), 400);
    EXPECT_FLOAT_EQ(scene.camera->aspect(), 0.5f);
    // 400 rows over a visible height of 10 units.
    const Vector3 screen = scene.camera->WorldToScreenPoint({1, 1, 0});
    // At 40 pixels per unit from the middle (100, 200), x is 100 + 40 and y is 200 + 40.
    EXPECT_NEAR(screen.x, 140.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 240.0f, 1e-3f);
}

TEST(Camera, MainIsTheFirstActiveTaggedCamera) {
    RenderTestScene scene;
    auto* other = scene.harness.CreateObject("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), scene.camera);

    scene.camera->gameObject().SetActive(false);
    // The second camera is active but untagged, so it is passed over and main() is null until it
    // gets the tag.
    EXPECT_EQ(engine::Camera::main(), nullptr);

    other->gameObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), other);
}

}  // namespace
