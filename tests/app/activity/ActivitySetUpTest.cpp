/*
 * Checks how the activity module opens: the photo's size on screen, the preview's panels, the step
 * on to the activity menu, rotation, the pinch hint, sounds and the view reset. Each test builds
 * its own ActivityWorld, opens the module through it and gets the controller back. It then acts by
 * calling the controller or by pushing touches, and steps the engine where a result needs a frame
 * to take effect. The sizing and pinch hint checks are tables, so a new case there is one more
 * row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/photo/PinchScaleImage.h"
#include "engine/ui/UiQueries.h"
#include "tests/app/activity/ActivityWorld.h"

namespace {

using activity_test::ActivityWorld;
using engine::Vector2;

struct SizingCase {
    Vector2 photo;
    Vector2 screen;
    Vector2 expected;
    // The default is the whole photo, so only rows whose photo is cropped need to give a part.
    engine::Rect shownPart{0, 0, 1, 1};  // of the photo, in texture coordinates
    friend std::ostream& operator<<(std::ostream& os, const SizingCase& s) {
        return os << s.photo.x << "x" << s.photo.y << " photo on " << s.screen.x << "x"
                  << s.screen.y;
    }
};

class PhotoSizing : public ::testing::TestWithParam<SizingCase> {};

// The photo fills the screen's shorter side and the other side follows from its proportions. A
// 4000x3000 photo on 1080x1920 gets width 1080 and height 1080 * 3000 / 4000 = 810; on 1920x1080
// it gets height 1080 and width 1440. The result may be larger than the screen, as with 1200x1600
// on a 1200x1200 screen.
TEST_P(PhotoSizing, KeepsProportionsAndFillsTheShorterSide) {
    const SizingCase& s = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.Open(s.photo, s.screen);
    w.harness.Step();
    const auto onScreen = engine::ScreenRect(c.userImage->gameObject());
    ASSERT_TRUE(onScreen.has_value());
    EXPECT_NEAR(onScreen->width, s.expected.x, 0.5f);
    EXPECT_NEAR(onScreen->height, s.expected.y, 0.5f);
    // A photo narrower than 1:4 is cropped rather than stretched. Of a 2x3000 photo a part of 2x8
    // pixels is shown, which is 8 / 3000 = 0.0026667 of the height, and centring it starts the
    // part at (1 - 0.0026667) / 2 = 0.4986667.
    const engine::Rect& uv = c.userImage->uvRect;
    EXPECT_NEAR(uv.x, s.shownPart.x, 1e-6f);
    EXPECT_NEAR(uv.y, s.shownPart.y, 1e-6f);
    EXPECT_NEAR(uv.width, s.shownPart.width, 1e-6f);
    EXPECT_NEAR(uv.height, s.shownPart.height, 1e-6f);
    EXPECT_EQ(c.userImage->texture, app::MainModel::Instance().ActivePhoto());
    EXPECT_TRUE(c.userImage->raycastTarget);
    auto* zoom = c.imgObject->GetComponent<app::PinchScaleImage>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->DoubleTapToReset);
    EXPECT_EQ(zoom->MinMaxScale, (Vector2{0.5f, 2.0f}));
    ASSERT_NE(zoom->DoubleTapGesture, nullptr) << "settings were in place before enabling";
}

// Screen pixels; the test canvas scales with the screen's width, so only the reference
// width measures the rect in pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, PhotoSizing,
    ::testing::Values(
        SizingCase{{4000, 3000}, {1080, 1920}, {1080, 810}},
        SizingCase{{3000, 4000}, {1080, 1920}, {1080, 1440}},
        SizingCase{{4000, 3000}, {1920, 1080}, {1440, 1080}},
        SizingCase{{3000, 4000}, {1920, 1080}, {810, 1080}},
        SizingCase{{4000, 3000}, {1200, 1200}, {1200, 900}},
        SizingCase{{3000, 4000}, {1200, 1200}, {1200, 1600}},
        SizingCase{{4000, 3000}, {720, 1280}, {720, 540}},
        // Strips show their middle at 1:4 at the most.
        SizingCase{{2, 3000}, {1080, 1920}, {1080, 4320}, {0.0f, 0.49866667f, 1.0f, 0.0026666667f}},
        SizingCase{{3000, 2}, {1080, 1920}, {1080, 270}, {0.49866667f, 0.0f, 0.0026666667f, 1.0f}},
        SizingCase{{1000, 4000}, {1080, 1920}, {1080, 4320}}));

TEST(ActivitySetUp, WithoutAPhotoTheImageStaysEmptyAndCannotBeZoomed) {
    ActivityWorld w;
    // A width of 0 makes Open skip setting an active photo.
    app::ActivityController& c = w.Open({0, 0});
    EXPECT_EQ(c.userImage->texture, nullptr);
    EXPECT_EQ(c.imgObject->GetComponent<app::PinchScaleImage>(), nullptr);
    EXPECT_EQ(c.titleText->text, "PHOTO PREVIEW");
}

TEST(ActivitySetUp, OpensOnThePreviewWithTheBarAndTheModeMachineAtRest) {
    ActivityWorld w;
    app::ActivityController& c = w.Open();
    EXPECT_EQ(c.titleText->text, "PHOTO PREVIEW");
    EXPECT_TRUE(w.Shown("previewContainer"));
    EXPECT_FALSE(w.Shown("activitySelectionMenu"));
    EXPECT_FALSE(w.Shown("bottomPromptArea"));
    EXPECT_TRUE(w.Shown("pinch_icon"));
    EXPECT_EQ(c.currMode, 0);
    EXPECT_EQ(c.nextMode, 0);
    EXPECT_EQ(c.chatMode, app::ChatMode::TALK);
    EXPECT_TRUE(app::HUDController::Instance->m_homeButton->gameObject().activeInHierarchy());
    // Rounding absorbs float error from the layout, so any y strictly between -3.5 and -2.5
    // passes.
    EXPECT_EQ(std::lround(c.InitPromptAreaPos().y), -3) << "the layout's open position";
}

TEST(ActivitySetUp, ContinueLeavesThePreviewKeepingTheZoomWithoutZooming) {
    ActivityWorld w;
    app::ActivityController& c = w.Open();
    // Set by hand in place of a pinch, so that a scale put back to 1 on leaving the preview would
    // show.
    c.imgObject->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    c.GoToActivity();
    w.harness.Step();
    EXPECT_EQ(c.imgObject->GetComponent<app::PinchScaleImage>(), nullptr);
    EXPECT_FLOAT_EQ(c.imgObject->transform().localScale().x, 1.5f);
    EXPECT_EQ(c.titleText->text, "PHOTO PLAY!");
    EXPECT_TRUE(w.Shown("chatTutorialImage"));
    EXPECT_TRUE(w.Shown("activitySelectionMenu"));
    EXPECT_FALSE(w.Shown("previewContainer"));
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_activityselect"}));
    c.advanceTutorial();
    EXPECT_FALSE(w.Shown("chatTutorialImage"));
}

TEST(ActivitySetUp, EachRotationTurnsThePhotoAQuarterClockwise) {
    ActivityWorld w;
    app::ActivityController& c = w.Open();
    // Euler z grows anticlockwise, so a clockwise quarter goes from 0 to 270 and the fourth turn
    // comes back to 0.
    const float expected[] = {270.0f, 180.0f, 90.0f, 0.0f};
    for (float z : expected) {
        c.RotateImage();
        const float angle = c.userImage->transform().localEulerAngles().z;
        // The remainder brings the difference into -180 to 180, so an angle of 359.9999 counts as
        // close to 0 instead of a full turn away.
        EXPECT_NEAR(std::remainder(angle - z, 360.0f), 0.0f, 1e-3f) << "expected " << z;
    }
}

struct PinchIconCase {
    const char* what;
    int fingers;
    bool hidden;
    friend std::ostream& operator<<(std::ostream& os, const PinchIconCase& p) {
        return os << p.what;
    }
};

class PinchIcon : public ::testing::TestWithParam<PinchIconCase> {};

TEST_P(PinchIcon, OneFingerOnThePreviewHidesTheHint) {
    const PinchIconCase& p = GetParam();
    ActivityWorld w;
    w.Open();
    // The fingers land at x 100, 400 and 700 with no step between them, so they all arrive in the
    // same frame and no frame sees one finger alone.
    for (int finger = 0; finger < p.fingers; ++finger)
        w.input().PushTouch(finger, engine::TouchPhase::Began, {100.0f + 300.0f * finger, 1000});
    w.harness.Step();
    EXPECT_EQ(!w.Shown("pinch_icon"), p.hidden) << p.what;
}

INSTANTIATE_TEST_SUITE_P(Touches, PinchIcon,
                         ::testing::Values(PinchIconCase{"no touch", 0, false},
                                           PinchIconCase{"one finger", 1, true},
                                           PinchIconCase{"two fingers", 2, false},
                                           PinchIconCase{"three fingers", 3, false}));

TEST(ActivitySetUp, TheMouseButtonHidesTheHintToo) {
    ActivityWorld w;
    w.Open();
    w.input().PushTouch(engine::Input::kMouseId, engine::TouchPhase::Began, {500, 1000});
    w.harness.Step();
    EXPECT_FALSE(w.Shown("pinch_icon"));
}

TEST(ActivitySetUp, ANewClipCutsOffThePlayingOne) {
    ActivityWorld w;
    w.Open();
    app::AudioController::PlayResource("VO/app1_talkactivity");
    app::AudioController::PlayResource("VO/app1_save_alt");
    // Both clips start in one frame. The step lets the stopped one go, since Playing would still
    // list it until its frame ends.
    w.harness.Step();
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_save_alt"}));
}

TEST(ActivitySetUp, ViewResetHidesItsListAndRemovesPhotoChildrenButTrash) {
    ActivityWorld w;
    app::ActivityController& c = w.Open();
    // Everything is switched on first, so a panel found off afterwards was hidden on the way into
    // the activity and not merely off from the start.
    for (const auto& [name, field] : activity_test::kPanels)
        (c.*field)->SetActive(true);
    engine::GameObject* photo = &c.userImage->gameObject();
    engine::GameObject::Create("playSticker", &photo->transform());
    engine::GameObject::Create("Trash", &photo->transform())->SetTag("Trash");
    engine::GameObject::Create("imageSticker", &c.stickerLayer->transform());
    c.GoToActivity();  // the view reset, then the tutorial hint
    w.harness.Step();
    const std::set<std::string> kept = {"pinch_icon",  "exitActivityPopup", "paintCanvas",
                                        "paintTools",  "StickerLayer",      "chatTutorialImage",
                                        "drawHiddenGO"};
    // Reads each panel's own switch, because a panel under a hidden parent would look hidden even
    // if the reset had left it on.
    for (const auto& [name, field] : activity_test::kPanels)
        EXPECT_EQ((c.*field)->activeSelf(), kept.contains(name)) << name;
    std::vector<std::string> photoChildren;
    for (const auto& child : photo->children())
        photoChildren.push_back(child->name());
    EXPECT_EQ(photoChildren, (std::vector<std::string>{"Trash"}));
    EXPECT_EQ(c.stickerLayer->transform().childCount(), 1);
}

}  // namespace
