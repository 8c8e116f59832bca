/*
 * Tests the picker overlay by tapping its objects, found by name, on a running engine. The fixture
 * writes photos into a temporary gallery, opens the picker through the bridge and settles twice,
 * once for the listing and once for the thumbnails. Tap sends a press and a release through the
 * input, and the bridge's imagePicked subscription records the answers. The tests cover layout,
 * paging, unreadable files, text contrast, blocking of the app below and several screen shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
        // Asked for only for its effect: the event system has to be there for the touches sent by
        // Tap to reach the buttons.
        engine().GetService<engine::EventSystem>();
        bridge_.Configure(gallery_.Path(), samples_.Path());
        picked_ = bridge_.imagePicked.Subscribe([this](auto texture, std::string path) {
            picks_.push_back({texture, path});
        });
    }

    engine::Engine& engine() { return harness_.engine(); }

    void Settle() {
        // The worker has to finish first, so that the frame finds its posted results. One call
        // moves the picker on by one round.
        bridge_.WaitUntilIdle();
        harness_.Step();
    }

    // Opens the picker over photos written with one second between them, newest first.
    std::vector<std::filesystem::path> OpenOver(int photos) {
        // Photo i is i seconds old, so photo 0 is the newest and paths[i] belongs to the cell
        // GalleryPhoto_i. That match holds only while the gallery has no other files.
        std::vector<std::filesystem::path> paths;
        const test::Bytes jpeg = test::Jpeg(test::RedLeftBlueRight(64, 48));
        for (int i = 0; i < photos; ++i)
            paths.push_back(WriteFile(gallery_ / ("photo" + std::to_string(i) + ".jpg"), jpeg, i));
        bridge_.OpenPicker();
        Settle();  // the listing
        Settle();  // the thumbnails
        return paths;
    }

    // False both for an object that does not exist and for one that is hidden.
    bool Active(const std::string& name) { return engine().FindActiveObject(name) != nullptr; }
    std::string Title() {
        engine::GameObject* title = engine().FindActiveObject("GalleryTitle");
        return title ? title->GetComponent<engine::Text>()->text : "(no title)";
    }
    // Falls back to an empty rectangle when the object has none on the screen; Tap checks for that
    // case itself.
    static engine::Rect ScreenRectOf(const engine::GameObject& object) {
        return engine::ScreenRect(object).value_or(engine::Rect{});
    }

    // Presses and releases at the object's centre. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    void Tap(const std::string& name) {
        engine::GameObject* object = engine().FindActiveObject(name);
        ASSERT_NE(object, nullptr) << name << " is not active";
        auto rect = engine::ScreenRect(*object);
        ASSERT_TRUE(rect.has_value()) << name << " has no screen rect";
        auto& input = engine().GetService<engine::Input>();
        // Press and release each get a frame of their own, as with a real finger. The point is
        // worked out once, so the release lands where the press did even if the layout has
        // changed.
        input.PushTouch(0, engine::TouchPhase::Began, rect->Center());
        harness_.Step();
        input.PushTouch(0, engine::TouchPhase::Ended, rect->Center());
        harness_.Step();
    }

    // The harness must stay first, because bridge_ is initialised through engine(). The connection
    // comes last, so it is gone before picks_, which its handler fills.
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
    EXPECT_EQ(Title(), "Photos in " + gallery_.Path().filename().string());
    EXPECT_TRUE(Active("GalleryCancel"));
    // Cells are numbered from 0, so three photos end at GalleryPhoto_2.
    EXPECT_TRUE(Active("GalleryPhoto_2"));
    EXPECT_FALSE(Active("GalleryPhoto_3"));
    EXPECT_FALSE(Active("GalleryNext")) << "one page needs no page buttons";
    EXPECT_FALSE(Active("GalleryPrevious"));
    EXPECT_FALSE(Active("GalleryPage"));
}

TEST_F(GalleryPickerTest, TheBundledSamplesAreTitledAsSuch) {
    WriteFile(samples_ / "sample.jpg", test::Jpeg(test::RedLeftBlueRight(64, 48)), 0);
    bridge_.OpenPicker();
    // One round is enough here, as the title and the cells come with the listing and no thumbnail
    // is looked at.
    Settle();
    EXPECT_EQ(Title(), "Sample photos");
    EXPECT_TRUE(Active("GalleryPhoto_0"));
}

TEST_F(GalleryPickerTest, ThumbnailsFillARoundedSquareFromThePhotosMiddle) {
    OpenOver(1);
    engine::GameObject* cell = engine().FindActiveObject("GalleryPhoto_0");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->children().size(), 2u);
    // The order of the two children counts: the photo is first and the frame last.
    engine::GameObject& thumbnail = *cell->children().front();
    EXPECT_TRUE(thumbnail.activeInHierarchy());
    auto* image = thumbnail.GetComponent<engine::RawImage>();
    EXPECT_EQ(image->texture, bridge_.PickerThumbnail(0));
    // The middle square of a 64 x 48 photo is 48 wide. That is 48 / 64 = 0.75 of the width, which
    // leaves 0.125 on either side.
    EXPECT_NEAR(image->uvRect.x, 0.125f, 1e-4f) << "a 64 x 48 photo loses an eighth each side";
    EXPECT_NEAR(image->uvRect.width, 0.75f, 1e-4f);
    EXPECT_EQ(ScreenRectOf(thumbnail), ScreenRectOf(*cell)) << "the photo fills its square";
    // The rounded frame lies over the photo's corners.
    engine::GameObject& frame = *cell->children().back();
    EXPECT_EQ(frame.name(), "Frame");
    EXPECT_EQ(ScreenRectOf(frame), ScreenRectOf(*cell));
}

// A truncated file is listed (its start looks like a JPEG) but cannot be read.
TEST_F(GalleryPickerTest, AFileThatCannotBeReadIsAPlaceholderThatCannotBePicked) {
    test::Bytes broken = test::Jpeg(test::RedLeftBlueRight(64, 48));
    broken.resize(broken.size() / 3);
    // Written with the same age as photo 0, so its place in the list is not certain; the test
    // looks it up by name below.
    WriteFile(gallery_ / "broken.jpg", broken, 0);
    OpenOver(2);
    const auto& choices = bridge_.PickerChoices();
    const auto at = std::find_if(choices.begin(), choices.end(),
                                 [](const auto& path) { return path.filename() == "broken.jpg"; });
    ASSERT_NE(at, choices.end());
    const std::string brokenCell = "GalleryPhoto_" + std::to_string(at - choices.begin());
    // Three files are listed, so when the broken one is not in cell 0, cell 0 is readable, and
    // otherwise cell 1 is.
    const std::string goodCell = at == choices.begin() ? "GalleryPhoto_1" : "GalleryPhoto_0";
    engine::GameObject* cell = engine().FindActiveObject(brokenCell);
    ASSERT_NE(cell, nullptr);
    engine::GameObject* placeholder = engine().FindActiveObject("Broken");
    ASSERT_NE(placeholder, nullptr);
    // Ties the placeholder to the broken file's own cell, not just to the overlay.
    EXPECT_TRUE(placeholder->transform().IsChildOf(&cell->transform()));
    EXPECT_NE(placeholder->GetComponent<engine::UiImage>(), nullptr);
    bool labelled = false;
    for (const auto& child : placeholder->children())
        labelled = labelled || child->GetComponent<engine::Text>()->text == "Can't open";
    EXPECT_TRUE(labelled);

    // The tap has to be ignored without closing the picker, since the next tap needs it still
    // open.
    Tap(brokenCell);
    Settle();
    EXPECT_TRUE(picks_.empty());
    EXPECT_TRUE(bridge_.PickerOpen()) << "the picker stays for another choice";
    Tap(goodCell);
    Settle();
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_NE(picks_[0].first, nullptr);
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const engine::Color& c) {
    // Turns a stored channel from 0 to 1 into linear light: a straight line for very dark values,
    // a power curve above.
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(GalleryPickerTest, EveryTextReadsWellOnTheCreamBackground) {
    test::Bytes broken = test::Jpeg(test::RedLeftBlueRight(64, 48));
    broken.resize(broken.size() / 3);
    WriteFile(gallery_ / "broken.jpg", broken, 0);
    // With the broken file this makes 21 photos, more than a page of 12, so the page line and its
    // button are shown along with the placeholder's label.
    OpenOver(20);
    engine::GameObject* backdrop = engine().FindActiveObject("GalleryBackdrop");
    ASSERT_NE(backdrop, nullptr);
    const engine::Color cream = backdrop->GetComponent<engine::UiImage>()->color;
    // Counted because the loop would pass without checking anything if no text were found.
    int texts = 0;
    for (engine::Text* text : engine().FindObjectsOfType<engine::Text>()) {
        ++texts;
        // 4.5 is the guidelines' minimum contrast for text of normal size.
        EXPECT_GE(Contrast(text->color, cream), 4.5) << text->text;
    }
    EXPECT_GE(texts, 4) << "title, page line, cancel and the placeholder's label";
}

TEST_F(GalleryPickerTest, TappingAPhotoPicksItAndClosesThePicker) {
    const auto paths = OpenOver(3);
    Tap("GalleryPhoto_1");
    // The picker closes with the tap itself; the decoded photo follows only after the worker and
    // another frame.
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
    // The cell numbers below rest on a page of 12: 13 photos fill the first page with cells 0 to
    // 11 and leave cell 12 alone on the second.
    ASSERT_EQ(bridge_.picker()->frame().PhotosPerPage(), 12);
    EXPECT_TRUE(Active("GalleryPage"));
    EXPECT_TRUE(Active("GalleryPhoto_11"));
    EXPECT_FALSE(Active("GalleryPhoto_12"));
    EXPECT_FALSE(Active("GalleryPrevious"));
    Tap("GalleryNext");
    // Cells are named by the photo's place in the whole list, not by their position on the page.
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
    // Anchors at opposite corners and no extra size stretch the button over the whole canvas, so
    // its centre is a point that the picker covers too.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({});
    appButton->AddComponent<engine::UiImage>();
    int appClicks = 0;
    (void)appButton->AddComponent<engine::Button>()->onClick.AddListener([&] { ++appClicks; });

    // A first click without the picker proves that the button works; otherwise the unchanged count
    // below would prove nothing.
    Tap("AppButton");
    ASSERT_EQ(appClicks, 1) << "the app's button does not work without the picker";
    OpenOver(1);
    // The button is still active under the overlay, so Tap finds it and presses the same point,
    // but the click must not get through.
    Tap("AppButton");
    EXPECT_EQ(appClicks, 1);
    EXPECT_TRUE(bridge_.PickerOpen());
}

TEST_F(GalleryPickerTest, ControlsFitOnEveryScreenShape) {
    // The smallest side allowed for a control. The 720 screen is two thirds as wide as the 1080
    // one, and 160 x 2 / 3 is about 107, so its floor is 100.
    const struct {
        int width, height;
        float minimumSide;  // pixels
    } screens[] = {{1080, 1920, 160.0f}, {1080, 2340, 160.0f}, {1536, 2048, 160.0f},
                   {720, 1280, 100.0f},  {1920, 1080, 160.0f}, {2048, 1536, 160.0f}};
    // Enough photos for a second page on these screens, so that GalleryNext is there to be
    // measured. It also leaves a picker open for the first cancel in the loop.
    OpenOver(25);
    for (const auto& s : screens) {
        engine().GetService<engine::Screen>().width = s.width;
        engine().GetService<engine::Screen>().height = s.height;
        // Closed and opened again after the size change, so that the overlay is laid out for the
        // new screen.
        bridge_.CancelPicker();
        bridge_.OpenPicker();
        Settle();
        Settle();
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(s.width),
                                  static_cast<float>(s.height)};
        // The number of cells depends on the screen's shape, so the name of the page's last cell,
        // the one nearest the far edge, is worked out anew for each screen.
        const int perPage = bridge_.picker()->frame().PhotosPerPage();
        for (const std::string& name :
             {std::string("GalleryCancel"), std::string("GalleryNext"),
              std::string("GalleryPhoto_0"), "GalleryPhoto_" + std::to_string(perPage - 1)}) {
            engine::GameObject* object = engine().FindActiveObject(name);
            ASSERT_NE(object, nullptr) << name;
            const auto rect = engine::ScreenRect(*object);
            ASSERT_TRUE(rect.has_value()) << name;
            EXPECT_GE(rect->width, s.minimumSide) << name << " on " << s.width << "×" << s.height;
            EXPECT_GE(rect->height, s.minimumSide) << name << " on " << s.width << "×" << s.height;
            // Cutting the rectangle to the screen leaves it unchanged only when it lies wholly
            // inside.
            EXPECT_EQ(screen.Intersection(*rect), *rect)
                << name << " leaves the " << s.width << "×" << s.height << " screen";
        }
    }
}

}  // namespace
}  // namespace platform
