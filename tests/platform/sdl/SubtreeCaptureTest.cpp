/*
 * Draws a small two-scene app on a software screen and compares the picture on it with
 * CaptureSubtree's picture of the content alone. ShowScreen builds the screen, the backend and the
 * engine in that order, then BuildScenes loads both scenes and steps once. After that, Capture and
 * ScreenPixel can use the main camera, content_ and the drawn screen. Both readers count rows from
 * the bottom, so one pair of coordinates serves for either picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SoftwareScreen.h"
#include "tests/support/EngineHarness.h"

namespace platform {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// One fifth of the reference screen: one canvas unit is 0.2 pixels.
constexpr int kWidth = 216;
constexpr int kHeight = 384;

GameObject& AddCanvas(engine::Scene& scene, const std::string& name) {
    GameObject* object = scene.CreateRoot(name);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasScaler>();
    return *object;
}

// The y offset is in canvas units from the middle of the screen, upwards. The bar at -860 with
// height 200 is centred on row 192 - 172 = 20 and is 40 rows high, which gives rows 0..39.
GameObject& AddElement(GameObject& parent, const std::string& name, Vector2 size, float y) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, y});
    return *object;
}

void AddSolid(GameObject& parent, const std::string& name, Vector2 size, float y, Color c) {
    AddElement(parent, name, size, y).AddComponent<engine::UiImage>()->color = c;
}

// The app's layout on the software screen: a main scene with the camera and a HUD canvas
// holding a blue bar along the bottom, and an activity scene whose canvas holds the content
// (a red 1080 × 810 photo texture across the middle) and, over the photo's top edge, a green
// title that reaches above it.
class SubtreeCaptureTest : public testing::Test {
  protected:
    void SetUp() override { ShowScreen(kHeight); }

    void ShowScreen(int height) {
        // Tests may call this again after SetUp, so the old engine and then the old backend must
        // go before screen_ is replaced: the backend was built on that screen's renderer.
        harness_.reset();
        backend_.reset();
        auto made = SoftwareScreen::Create({kWidth, height});
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        screen_ = std::move(*made);
        backend_.emplace(screen_->renderer());
        harness_.emplace();
        engine::Engine& engine = harness_->engine();
        engine.GetService<engine::Screen>().width = kWidth;
        engine.GetService<engine::Screen>().height = height;
        // The pipeline gets a pointer into the optional, so backend_ must not be emplaced again or
        // reset while this engine lives.
        engine.GetService<engine::RenderPipeline>().SetBackend(&*backend_);
        BuildScenes(engine.scenes());
    }

    void BuildScenes(engine::SceneManager& scenes) {
        scenes.RegisterBuilder("Main", [](engine::Scene& scene) {
            GameObject* cameraObject = scene.CreateRoot("Main Camera");
            cameraObject->SetTag("MainCamera");
            cameraObject->AddComponent<engine::Camera>()->clearColor = Color::Black();
            AddSolid(AddCanvas(scene, "HUD"), "bar", {1080, 200}, -860, Color::Blue());
        });
        // The builder runs when the scene is loaded below and stores the content object in
        // content_, so each rebuild points content_ at the new scene's object.
        scenes.RegisterBuilder("Activity", [this](engine::Scene& scene) {
            GameObject& canvas = AddCanvas(scene, "Activity");
            content_ = &AddElement(canvas, "contentContainer", {1080, 1920}, 0);
            auto photo = *engine::Texture::Create(1080, 810);
            photo->Fill(kRed);
            photo->Apply();
            AddElement(*content_, "userImage", {1080, 810}, 0)
                .AddComponent<engine::RawImage>()
                ->texture = photo;
            // The title hangs from the canvas and not from content_, which is what keeps it out of
            // the capture. It is added after the content and covers the photo where they overlap.
            AddSolid(canvas, "title", {1000, 110}, 400, Color::Green());
        });
        scenes.LoadSceneNow("Main", engine::LoadSceneMode::Single);
        scenes.LoadSceneNow("Activity", engine::LoadSceneMode::Additive);
        // ScreenPixel only reads the screen and draws nothing itself, so this step has to come
        // before it.
        harness_->Step();
    }

    // The target always has the full screen size, while readHeight chooses how many rows, from the
    // lowest up, come back. White differs from the camera's black clear colour, so an empty spot
    // shows which of the two was used.
    engine::Result<std::shared_ptr<engine::Texture>> Capture(int readHeight) {
        engine::CaptureRequest request;
        request.targetWidth = request.readWidth = kWidth;
        request.targetHeight = screen_->size().height;
        request.readHeight = readHeight;
        request.clearColor = Color::White();
        return engine::CaptureSubtree(*engine::Camera::main(), *content_, request);
    }

    Color32 ScreenPixel(int x, int y) {
        auto image = backend_->ReadScreen();
        EXPECT_TRUE(image.Ok()) << image.ErrorMessage();
        // The image's rows run from the top down. At height 384, y = 20 becomes row 363.
        const std::uint8_t* p = image->Pixel(x, image->height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

    // Declared so that the engine goes first, then the backend, then the screen it draws on.
    std::unique_ptr<SoftwareScreen> screen_;
    std::optional<SdlRenderBackend> backend_;
    std::optional<testing_support::EngineHarness> harness_;
    // Not owned: the activity scene holds the object, so the pointer is good only while the
    // current harness_ lives.
    GameObject* content_ = nullptr;
};

// Rows of the 384-row screen: the photo 111..272, the title 261..282 (x 8..207), the bar
// 0..39.
TEST_F(SubtreeCaptureTest, HoldsTheContentAndNothingOfTheInterface) {
    struct Spot {
        const char* name;
        int x, y;
        Color32 onScreen;
        Color32 captured;
    };
    // Row 266 lies in both the photo and the title, so the capture must show the red that the
    // title hides. Row 278 is above the photo and has only the title, so the capture must show the
    // clear colour.
    const Spot spots[] = {
        {"the photo", 108, 192, kRed, kRed},
        {"the photo under the title", 108, 266, kGreen, kRed},
        {"the title above the photo", 108, 278, kGreen, kWhite},
        {"the HUD bar", 108, 20, kBlue, kWhite},
        {"nothing", 108, 340, Color32{0, 0, 0, 255}, kWhite},
    };
    auto captured = Capture(kHeight);
    ASSERT_TRUE(captured.Ok()) << captured.ErrorMessage();
    EXPECT_EQ((*captured)->width(), kWidth);
    EXPECT_EQ((*captured)->height(), kHeight);
    // The screen is read after the capture was taken, so these colours also show that capturing
    // left the screen's picture as it was.
    for (const Spot& s : spots) {
        EXPECT_EQ(ScreenPixel(s.x, s.y), s.onScreen) << s.name;
        EXPECT_EQ((*captured)->GetPixel(s.x, s.y), s.captured) << s.name;
    }
}

// A screen taller than 9:16 keeps the lowest rows: a block of the lower 384 of 468 rows is
// those rows of the whole target.
TEST_F(SubtreeCaptureTest, ABlockOfTheLowestRowsHoldsThoseRows) {
    // Replaces the 384-row screen from SetUp, so content_ now belongs to the taller one.
    ShowScreen(468);
    auto whole = Capture(468);
    auto lowest = Capture(384);
    ASSERT_TRUE(whole.Ok()) << whole.ErrorMessage();
    ASSERT_TRUE(lowest.Ok()) << lowest.ErrorMessage();
    EXPECT_EQ((*lowest)->height(), 384);
    // Row 234 is half of 468. Finding the photo there first means the comparison below cannot pass
    // on two blank pictures.
    EXPECT_EQ((*whole)->GetPixel(108, 234), kRed) << "the photo sits in the middle";
    // Rows 0..383 of the whole target are compared; the top 84 are left out.
    EXPECT_EQ((*lowest)->GetPixels(), (*whole)->GetPixels(0, 0, kWidth, 384));
}

}  // namespace
}  // namespace platform
