#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiQueries.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/gallery/GalleryPicker.h"
#include "tests/platform/gallery/GalleryFixtures.h"
#include "tests/support/EngineHarness.h"

namespace platform {
namespace {

using test::WriteFile;

// The bridge's picker driven the way a user drives it: real presses through the input and
// the event system at the centre of the named object.
class GalleryPickerTest : public ::testing::Test {
  protected:
    GalleryPickerTest() {
        engine().GetService<engine::EventSystem>();
        bridge_.Configure(gallery_.Path(), samples_.Path());
        picked_ = bridge_.imagePicked.Subscribe([this](auto texture, std::string path) {
            picks_.push_back({texture, path});
        });
    }

    engine::Engine& engine() { return harness_.engine(); }

    void Settle() {
        bridge_.WaitUntilIdle();
        harness_.Step();
    }

    // Opens the picker over photos written with one second between them, newest first.
    std::vector<std::filesystem::path> OpenOver(int photos) {
        std::vector<std::filesystem::path> paths;
        const test::Bytes jpeg = test::Jpeg(test::RedLeftBlueRight(64, 48));
        for (int i = 0; i < photos; ++i)
            paths.push_back(WriteFile(gallery_ / ("photo" + std::to_string(i) + ".jpg"), jpeg, i));
        bridge_.OpenPicker();
        Settle();  // the listing
        Settle();  // the thumbnails
        return paths;
    }

    bool Active(const char* name) { return engine().FindActiveObject(name) != nullptr; }

    void Tap(const std::string& name) {
        engine::GameObject* object = engine().FindActiveObject(name);
        ASSERT_NE(object, nullptr) << name << " is not active";
        auto rect = engine::ScreenRect(*object);
        ASSERT_TRUE(rect.has_value()) << name << " has no screen rect";
        auto& input = engine().GetService<engine::Input>();
        input.PushTouch(0, engine::TouchPhase::Began, rect->Center());
        harness_.Step();
        input.PushTouch(0, engine::TouchPhase::Ended, rect->Center());
        harness_.Step();
    }

    testing_support::EngineHarness harness_;
    test::TempFolder gallery_;
    test::TempFolder samples_;
    GalleryBridge& bridge_ = engine().GetService<GalleryBridge>();
    std::vector<std::pair<std::shared_ptr<engine::Texture>, std::string>> picks_;
    engine::ScopedConnection picked_;
};

TEST_F(GalleryPickerTest, OpensWithTitleCancelAndOnePhotoButtonPerPhoto) {
    OpenOver(3);
    ASSERT_TRUE(Active("GalleryPicker"));
    engine::GameObject* title = engine().FindActiveObject("GalleryTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Pick a photo");
    EXPECT_TRUE(Active("GalleryCancel"));
    EXPECT_TRUE(Active("GalleryPhoto_2"));
    EXPECT_FALSE(Active("GalleryPhoto_3"));
    EXPECT_FALSE(Active("GalleryNext")) << "one page needs no page buttons";
    EXPECT_FALSE(Active("GalleryPrevious"));
}

TEST_F(GalleryPickerTest, ThumbnailsShowThePhotoInItsShape) {
    OpenOver(1);
    engine::GameObject* cell = engine().FindActiveObject("GalleryPhoto_0");
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->children().empty());
    engine::GameObject& thumbnail = *cell->children().front();
    EXPECT_TRUE(thumbnail.activeInHierarchy());
    EXPECT_EQ(thumbnail.GetComponent<engine::RawImage>()->texture, bridge_.PickerThumbnail(0));
    const engine::Vector2 size = thumbnail.GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_NEAR(size.x / size.y, 64.0f / 48.0f, 0.01f);
}

TEST_F(GalleryPickerTest, TappingAPhotoPicksItAndClosesThePicker) {
    const auto paths = OpenOver(3);
    Tap("GalleryPhoto_1");
    EXPECT_FALSE(bridge_.PickerOpen());
    Settle();
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(picks_[0].second, paths[1].string());
    ASSERT_NE(picks_[0].first, nullptr);
    EXPECT_EQ(picks_[0].first->width(), 64);
    EXPECT_FALSE(Active("GalleryPicker"));
    EXPECT_FALSE(Active("GalleryPhoto_1"));
}

TEST_F(GalleryPickerTest, TappingCancelNotifiesAnEmptyImage) {
    OpenOver(2);
    Tap("GalleryCancel");
    Settle();
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(picks_[0].first, nullptr);
    EXPECT_EQ(picks_[0].second, "");
    EXPECT_FALSE(Active("GalleryPicker"));
}

TEST_F(GalleryPickerTest, PageButtonsTurnThePages) {
    OpenOver(13);
    EXPECT_TRUE(Active("GalleryPhoto_11"));
    EXPECT_FALSE(Active("GalleryPhoto_12"));
    EXPECT_FALSE(Active("GalleryPrevious"));
    Tap("GalleryNext");
    EXPECT_TRUE(Active("GalleryPhoto_12"));
    EXPECT_FALSE(Active("GalleryPhoto_0"));
    EXPECT_FALSE(Active("GalleryNext"));
    Tap("GalleryPrevious");
    EXPECT_TRUE(Active("GalleryPhoto_0"));
    EXPECT_TRUE(picks_.empty());
    EXPECT_TRUE(bridge_.PickerOpen());
}

TEST_F(GalleryPickerTest, CoversAndBlocksTheAppUnderneath) {
    engine::GameObject* app = harness_.CreateObject("AppCanvas");
    app->AddComponent<engine::Canvas>();
    app->AddComponent<engine::CanvasScaler>();
    engine::GameObject* appButton = engine::GameObject::Create("AppButton", &app->transform());
    auto* rect = appButton->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({});
    appButton->AddComponent<engine::UiImage>();
    int appClicks = 0;
    (void)appButton->AddComponent<engine::Button>()->onClick.AddListener([&] { ++appClicks; });

    Tap("AppButton");
    ASSERT_EQ(appClicks, 1) << "the app's button does not work without the picker";
    OpenOver(1);
    Tap("AppButton");
    EXPECT_EQ(appClicks, 1);
    EXPECT_TRUE(bridge_.PickerOpen());
}

TEST_F(GalleryPickerTest, ControlsFitOnEveryScreenShape) {
    const struct {
        int width, height;
        float minimumSide;  // pixels
    } screens[] = {
        {1080, 1920, 160.0f}, {1080, 2340, 160.0f}, {1536, 2048, 160.0f}, {720, 1280, 100.0f}};
    const char* controls[] = {"GalleryCancel", "GalleryNext", "GalleryPhoto_0", "GalleryPhoto_11"};
    OpenOver(13);
    for (const auto& s : screens) {
        engine().GetService<engine::Screen>().width = s.width;
        engine().GetService<engine::Screen>().height = s.height;
        bridge_.CancelPicker();
        bridge_.OpenPicker();
        Settle();
        Settle();
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(s.width),
                                  static_cast<float>(s.height)};
        for (const char* name : controls) {
            engine::GameObject* object = engine().FindActiveObject(name);
            ASSERT_NE(object, nullptr) << name;
            const auto rect = engine::ScreenRect(*object);
            ASSERT_TRUE(rect.has_value()) << name;
            EXPECT_GE(rect->width, s.minimumSide) << name << " on " << s.width << "×" << s.height;
            EXPECT_GE(rect->height, s.minimumSide) << name << " on " << s.width << "×" << s.height;
            EXPECT_EQ(screen.Intersection(*rect), *rect)
                << name << " leaves the " << s.width << "×" << s.height << " screen";
        }
    }
}

}  // namespace
}  // namespace platform
