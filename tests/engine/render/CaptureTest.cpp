/*
 * Checks that capturing a subtree draws just that subtree into an off-screen target and returns
 * the requested block of pixels as a texture. The fixture builds one small scene; tests fill a
 * CaptureRequest, often starting from WholeScreen, and pass it through Capture, which yields a
 * texture or an error. Pixels are read back from the texture, while the backend's recorded draws
 * and the pipeline's active target and pool show what the capture did around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::CaptureRequest;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Texture;
using testing_support::RenderTestScene;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kClearWhite{255, 255, 255, 255};

// On a 100 × 100 screen (10 pixels per unit): a red 2 × 2 unit square at world (1, 1) under
// "content", whose child adds a red square at (-3, -3), and a green square at (-2, 2) beside it.
class CaptureTest : public testing::Test {
  protected:
    CaptureTest() : scene(100, 100) {
        content = scene.harness.CreateObject("content");
        AddSquare("photo", content, {1, 1}, kRed);
        // The extra group puts this sprite two levels under content, so a capture that looked at
        // direct children alone would miss it.
        AddSquare("sticker", GameObject::Create("stickers", &content->transform()), {-3, -3}, kRed);
        AddSquare("title", nullptr, {-2, 2}, kGreen);
    }

    void AddSquare(const std::string& name, GameObject* parent, engine::Vector2 at, Color32 c) {
        GameObject* object = parent ? GameObject::Create(name, &parent->transform())
                                    : scene.harness.CreateObject(name);
        object->transform().SetPosition({at.x, at.y, 90});
        // At 1 pixel per unit the 2 × 2 pixel sprite is 2 units wide, which is 20 screen pixels.
        // Centred on world (1, 1), pixel (60, 60), it covers 50..69.
        object->AddComponent<engine::SpriteRenderer>()->sprite =
            RenderTestScene::SolidSprite(2, 2, c, 1.0f);
    }

    // Asks for a read block as large as the target and leaves readX and readY at their defaults.
    // Each call returns a fresh request, so a test can change its own.
    static CaptureRequest WholeScreen() {
        CaptureRequest request;
        request.targetWidth = request.readWidth = 100;
        request.targetHeight = request.readHeight = 100;
        request.clearColor = Color::White();
        return request;
    }

    engine::Result<std::shared_ptr<Texture>> Capture(const CaptureRequest& request) {
        return engine::CaptureSubtree(*scene.camera, *content, request);
    }

    RenderTestScene scene;
    GameObject* content = nullptr;
};

TEST_F(CaptureTest, HoldsTheSubtreeAloneOverTheClearColour) {
    auto captured = Capture(WholeScreen());
    ASSERT_TRUE(captured.Ok()) << captured.ErrorMessage();
    // The first star unwraps the result and the second the shared pointer, so this line is valid
    // only after the Ok check.
    const Texture& image = **captured;
    EXPECT_EQ(image.width(), 100);
    EXPECT_EQ(image.height(), 100);
    EXPECT_EQ(image.GetPixel(60, 60), kRed) << "the photo, pixels 50..69";
    EXPECT_EQ(image.GetPixel(22, 22), kRed) << "the sticker, pixels 10..29";
    EXPECT_EQ(image.GetPixel(32, 72), kClearWhite) << "where the title is on screen";
    EXPECT_EQ(image.GetPixel(90, 10), kClearWhite);
}

// The block's lower-left pixel is the texture's: a block off the origin shifts the content.
TEST_F(CaptureTest, ReadsTheRequestedBlockOfTheTarget) {
    // The block covers target x 50..79 and y 40..59, so texture pixel (x, y) is target pixel (x +
    // 50, y + 40).
    CaptureRequest request = WholeScreen();
    request.readX = 50;
    request.readY = 40;
    request.readWidth = 30;
    request.readHeight = 20;
    auto captured = Capture(request);
    ASSERT_TRUE(captured.Ok()) << captured.ErrorMessage();
    EXPECT_EQ((*captured)->width(), 30);
    EXPECT_EQ((*captured)->height(), 20);
    EXPECT_EQ((*captured)->GetPixel(0, 10), kRed) << "target pixel (50, 50)";
    EXPECT_EQ((*captured)->GetPixel(19, 19), kRed) << "target pixel (69, 59)";
    EXPECT_EQ((*captured)->GetPixel(20, 10), kClearWhite) << "target pixel (70, 50)";
    EXPECT_EQ((*captured)->GetPixel(0, 9), kClearWhite) << "target pixel (50, 49)";
}

TEST_F(CaptureTest, LeavesTheCameraTheActiveTargetAndThePoolAsTheyWere) {
    const auto active = *engine::RenderTexture::Create(8, 8);
    scene.pipeline().SetActive(active);
    ASSERT_TRUE(Capture(WholeScreen()).Ok());

    EXPECT_EQ(scene.pipeline().active(), active);
    EXPECT_EQ(scene.camera->targetTexture, nullptr);
    // Must be fatal on failure, because the next line indexes the first draw.
    ASSERT_EQ(scene.backend.draws.size(), 1u);
    const std::uint64_t drawnInto = scene.backend.draws[0].targetId;
    EXPECT_NE(drawnInto, 0u) << "not the screen";
    // A temporary of the same size must be the one the capture drew into; had the capture kept its
    // target, the pool would have to hand out another.
    EXPECT_EQ(scene.pipeline().GetTemporary(100, 100)->id(), drawnInto) << "back in the pool";
    EXPECT_EQ(scene.backend.draws[0].list.clear, Color::White());
}

TEST_F(CaptureTest, RefusedRequestsAreErrorsAndDrawNothing) {
    struct Case {
        const char* name;
        int targetWidth, targetHeight, readX, readY, readWidth, readHeight;
    };
    const int tooLarge = Texture::kMaxSide + 1;
    // The last case is there for overflow: 2147483600 + 100 is beyond the largest 32-bit int, so a
    // range check that adds first could wrap and accept it.
    const Case cases[] = {
        {"no target pixels", 0, 100, 0, 0, 1, 1},
        {"a negative target", 100, -5, 0, 0, 1, 1},
        {"a target too large", tooLarge, 100, 0, 0, 1, 1},
        {"an empty block", 100, 100, 0, 0, 0, 10},
        {"a block left of the target", 100, 100, -1, 0, 10, 10},
        {"a block above the target", 100, 100, 0, 95, 10, 10},
        {"a block wider than the target", 100, 100, 0, 0, 101, 10},
        {"a block far out", 100, 100, 2147483600, 0, 100, 10},
    };
    for (const Case& c : cases) {
        const CaptureRequest request{c.targetWidth, c.targetHeight, c.readX,       c.readY,
                                     c.readWidth,   c.readHeight,   Color::Clear()};
        auto captured = Capture(request);
        EXPECT_FALSE(captured.Ok()) << c.name;
    }
    // Checked once after the loop, so a draw by any of the cases shows up here.
    EXPECT_TRUE(scene.backend.draws.empty());

    // The request below is the valid one used elsewhere, so the lack of a backend is what refuses
    // it. This step comes last because the cases above must be refused while a backend is present.
    scene.pipeline().SetBackend(nullptr);
    auto captured = Capture(WholeScreen());
    ASSERT_FALSE(captured.Ok());
    EXPECT_NE(captured.ErrorMessage().find("no render backend"), std::string::npos);
}

}  // namespace
