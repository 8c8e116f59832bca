/*
 * Checks how the activity screen moves between talk, decorate and play, and how it leaves for the
 * landing scene. Each test builds its own ActivityWorld, opens a stage of the screen, often sets
 * controller fields such as currMode or imageChanged by hand, then taps a button or calls the
 * controller. The results are read from the popups on show, the logged activity events, the sounds
 * playing and the loaded scenes. In currMode, 0 is talk, 1 is decorate and 2 is play.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/app/activity/ActivityWorld.h"

namespace {

using activity_test::ActivityWorld;
using Strings = std::vector<std::string>;

// One press of a menu button: the state before it, the button, and whether the exit question
// should appear. The stream operator makes a failing case print its description.
struct PopupCase {
    const char* what;
    bool tutorialShown;
    int currMode;
    const char* button;
    bool popup;
    friend std::ostream& operator<<(std::ostream& os, const PopupCase& p) { return os << p.what; }
};

class ExitPopup : public ::testing::TestWithParam<PopupCase> {};

TEST_P(ExitPopup, GuardsOnlyASwitchAwayFromARunningActivity) {
    const PopupCase& p = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    // The hint is still up after OpenSelection; one advance puts it away, and only then can a
    // press bring up the question.
    if (!p.tutorialShown)
        c.advanceTutorial();
    c.currMode = p.currMode;
    // Switched on beforehand so that the popup branch can prove that the exit question hides it.
    w.saveImagePopup2().SetActive(true);
    w.Tap(p.button);
    EXPECT_EQ(w.Shown("exitActivityPopup"), p.popup) << p.what;
    // The pressed button is recorded whether or not the question appears.
    EXPECT_EQ(c.ActivityPressed(), w.Find(p.button));
    if (p.popup) {
        EXPECT_FALSE(w.Shown("saveImagePopup2"));
        EXPECT_FALSE(w.Shown("saveImagePopup"));
        EXPECT_TRUE(w.Events().empty()) << "nothing switched yet";
    } else {
        // An assertion that stops the test, since front() on an empty list is undefined.
        ASSERT_FALSE(w.Events().empty());
        // The first event closes the activity being left; decorate is logged under the name
        // activity_draw.
        EXPECT_EQ(w.Events().front(), p.currMode == 0 ? "activity_talk end" : "activity_draw end");
    }
}

// The first three cases pass because the hint is up, the fourth because the activity does not
// change. The last three leave a running activity for another one, so they must ask.
INSTANTIATE_TEST_SUITE_P(
    Presses, ExitPopup,
    ::testing::Values(PopupCase{"hint shown, talk", true, 0, "TalkButton", false},
                      PopupCase{"hint shown, another activity", true, 0, "PlayButton", false},
                      PopupCase{"hint shown, from decorate", true, 1, "TalkButton", false},
                      PopupCase{"the running activity again", false, 0, "TalkButton", false},
                      PopupCase{"decorate from talk", false, 0, "StickerButton", true},
                      PopupCase{"play from talk", false, 0, "PlayButton", true},
                      PopupCase{"talk from decorate", false, 1, "TalkButton", true}));

// currMode already stands at talk when the selection opens, so the first switch logs an end that
// has no start before it.
TEST(ActivityMenu, TheFirstSwitchEndsTalkEvenWhenItNeverRan) {
    ActivityWorld w;
    w.OpenSelection();
    w.Tap("PlayButton");
    EXPECT_EQ(w.Events(), (Strings{"activity_talk end", "activity_play start"}));
    EXPECT_EQ(w.c().currMode, 2);
}

TEST(ActivityMenu, EnteringTalkLogsTheEndOfTheLastActivityThenTheStart) {
    ActivityWorld w;
    w.OpenTalk();
    w.Tap("TalkButton");
    // Opening talk accounts for the first pair and the tap for the second: pressing the running
    // activity's button enters it again.
    EXPECT_EQ(w.Events(), (Strings{"activity_talk end", "activity_talk start", "activity_talk end",
                                   "activity_talk start"}));
}

// Confirming the exit only swaps one question for another when the picture has changed. The mode
// stays at decorate and nothing is logged until the save question is answered.
TEST(ActivityMenu, ConfirmingFromDecorateWithChangesAsksToSaveInstead) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    c.advanceTutorial();
    c.currMode = 1;
    c.imageChanged = true;
    w.Tap("TalkButton");
    ASSERT_TRUE(w.Shown("exitActivityPopup"));
    c.ConfirmChangeActivity();
    EXPECT_FALSE(w.Shown("exitActivityPopup"));
    EXPECT_TRUE(w.Shown("saveImagePopActivity"));
    EXPECT_EQ(c.currMode, 1);
    EXPECT_TRUE(w.Events().empty());
}

// With imageChanged left unset, the confirmation itself performs the switch: mode, title, events
// and highlight all change there and not at the tap.
TEST(ActivityMenu, ConfirmingWithoutChangesSwitches) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    c.advanceTutorial();
    c.currMode = 1;
    w.Tap("TalkButton");
    EXPECT_FLOAT_EQ(w.Find("TalkButton")->transform().localScale().x, 1.0f)
        << "the highlight moves only when talk is entered";
    c.ConfirmChangeActivity();
    EXPECT_EQ(c.currMode, 0);
    EXPECT_EQ(c.titleText->text, "LET'S TALK!");
    EXPECT_EQ(w.Events(), (Strings{"activity_draw end", "activity_talk start"}));
    EXPECT_FLOAT_EQ(w.Find("TalkButton")->transform().localScale().x, 1.2f);
}

TEST(ActivityMenu, TalkCalledFromDecorateAsksToSaveAndEntersNothing) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    c.currMode = 1;
    // Set to a value other than talk's, so that the check below can show it was left alone.
    c.chatMode = app::ChatMode::DRAW;
    c.DoTalkMode();
    w.harness.Step();
    EXPECT_TRUE(w.Shown("saveImagePopActivity"));
    EXPECT_EQ(w.Playing(), (Strings{"app1_save_alt"}));
    EXPECT_EQ(c.currMode, 1);
    EXPECT_EQ(c.chatMode, app::ChatMode::DRAW);
    EXPECT_EQ(c.titleText->text, "PHOTO PLAY!");
    EXPECT_FALSE(w.Shown("bottomPromptArea"));
    // The start is logged even though talk is not entered, and no end of decorate goes with it.
    EXPECT_EQ(w.Events(), (Strings{"activity_talk start"}));
}

TEST(ActivityMenu, ClearPopUpsHidesTheQuestions) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    // Shown by hand, so that each check below fails if ClearPopUps leaves its popup open.
    for (const char* popup : {"exitActivityPopup", "saveImagePopActivity", "saveImagePopup"})
        w.Find(popup)->SetActive(true);
    c.ClearPopUps();
    for (const char* popup : {"exitActivityPopup", "saveImagePopActivity", "saveImagePopup"})
        EXPECT_FALSE(w.Shown(popup)) << popup;
}

TEST(ActivityMenu, LeavingDecorateClearsItAndEntersThePressedActivity) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    c.advanceTutorial();
    c.currMode = 1;
    c.imageChanged = true;
    // Two children of the sticker layer: leaving decorate must remove the sticker and keep the one
    // tagged Trash.
    engine::GameObject::Create("imageSticker", &c.stickerLayer->transform());
    engine::GameObject::Create("Trash", &c.stickerLayer->transform())->SetTag("Trash");
    // The whole path of leaving without saving: the tap brings the exit question, confirming it
    // brings the save question because the picture changed, and exitDecorate drops the changes and
    // enters talk.
    w.Tap("TalkButton");
    c.ConfirmChangeActivity();
    c.exitDecorate();
    w.harness.Step();
    EXPECT_FALSE(c.imageChanged);
    EXPECT_FALSE(w.Shown("saveImagePopActivity"));
    EXPECT_FALSE(w.Shown("StickerLayer"));
    // Stops the test on a wrong count, before GetChild(0) relies on a child being there.
    ASSERT_EQ(c.stickerLayer->transform().childCount(), 1);
    EXPECT_EQ(c.stickerLayer->transform().GetChild(0)->gameObject().name(), "Trash");
    EXPECT_EQ(c.currMode, 0);
    EXPECT_EQ(c.titleText->text, "LET'S TALK!");
}

// The home button: talk leaves at once unless the photo changed; decorate always asks.
TEST(ActivityHome, InTalkWithAnUnchangedPhotoLandsAfterOneFrame) {
    ActivityWorld w;
    w.OpenTalk();
    app::HUDController::Instance->OnHomeButton();
    w.harness.Step();
    // The sound must be gone after a single step, before Settle waits for the scene change to
    // finish.
    EXPECT_TRUE(w.Playing().empty()) << "audio stopped";
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Landing"));
    EXPECT_FALSE(w.Loaded("Activity"));
    EXPECT_FALSE(w.harness.log().Contains(engine::LogLevel::Warning, "Saving"));
}

// This world has no render backend, so a save cannot capture the photo: it fails, and the
// screen stays with the decoration.
struct HomeAnswerCase {
    // save is the answer given to the question; leaves tells whether the landing scene is expected
    // afterwards.
    bool save;
    bool leaves;
    friend std::ostream& operator<<(std::ostream& os, const HomeAnswerCase& h) {
        return os << (h.save ? "save" : "do not save");
    }
};

class HomeWithChanges : public ::testing::TestWithParam<HomeAnswerCase> {};

TEST_P(HomeWithChanges, AsksAndWaitsForTheAnswer) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    c.imageChanged = true;
    app::HUDController::Instance->OnHomeButton();
    // Thirty steps without an answer show that the screen really waits and does not leave by
    // itself.
    w.harness.Step(30);
    EXPECT_TRUE(w.Shown("saveImagePopup"));
    EXPECT_EQ(w.Playing(), (Strings{"app1_save_alt"}));
    EXPECT_TRUE(w.Loaded("Activity"));
    c.HandleSaveConfirmAction(GetParam().save);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Loaded("Landing"), GetParam().leaves);
    // The warning must appear exactly when the screen stays, which ties staying to the failed
    // save.
    EXPECT_EQ(w.harness.log().Contains(engine::LogLevel::Warning, "the picture was not saved"),
              !GetParam().leaves);
}

// Declining to save leaves the screen; asking to save fails in this world and stays.
INSTANTIATE_TEST_SUITE_P(Answers, HomeWithChanges,
                         ::testing::Values(HomeAnswerCase{false, true},
                                           HomeAnswerCase{true, false}));

TEST(ActivityHome, InDecorateAlwaysAsksFirst) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenSelection();
    // imageChanged is not set, so the question below comes from being in decorate alone.
    c.currMode = 1;
    app::HUDController::Instance->OnHomeButton();
    w.harness.Step(10);
    EXPECT_EQ(c.nextMode, -1);
    EXPECT_TRUE(w.Shown("saveImagePopup"));
    EXPECT_TRUE(w.Loaded("Activity"));
    // The same call enters the pressed activity after a menu tap; after the home button, with
    // nextMode at -1, it goes to the landing scene.
    c.exitDecorate();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Landing"));
}

TEST(ActivityHome, TheMenuButtonDoesNothingHere) {
    ActivityWorld w;
    w.OpenTalk();
    app::HUDController::Instance->OnMenuButton();
    w.harness.Step(10);
    EXPECT_TRUE(w.Loaded("Activity"));
    EXPECT_FALSE(w.Shown("saveImagePopup"));
}

TEST(ActivityHome, BackOnThePreviewLandsWithoutAQuestion) {
    ActivityWorld w;
    app::ActivityController& c = w.Open();
    // A changed picture would bring up the question in talk; here GoToLanding must leave
    // regardless.
    c.imageChanged = true;
    c.GoToLanding();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Landing"));
}

}  // namespace
