/*
 * Switches the screen between talking, decorating and playing, and leaves it for the landing
 * screen. A tapped button is kept in activityPressed, so the choice survives the exit and save
 * questions until GoToClickedActivity or exitDecorate acts on it. currMode holds the activity
 * being left until an Enter method replaces it, while nextMode set to kLeave marks a departure
 * from decorating. imageChanged decides whether a save question comes first, and exitDecorate
 * clears it along with the artwork.
 */
#include "app/activity/ActivityController.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/shell/Analytics.h"
#include "app/shell/MainController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"

namespace app {

using namespace scene_objects;
using namespace activity_mode;

namespace {

// Indexed by activity mode, so the order must follow kTalk 0, kDecorate 1 and kPlay 2;
// updateActivityMenu reads it with nextMode.
constexpr std::string_view kButtonOfMode[] = {"TalkButton", "StickerButton", "PlayButton"};

// False for no button and for a name outside the table, so such presses raise no exit question.
// With currMode 2, TalkButton matches at 0 and gives true, while PlayButton matches at 2 and gives
// false.
bool NamesOtherActivity(const engine::GameObject* button, int currMode) {
    if (!button)
        return false;
    for (int mode = 0; mode < 3; ++mode) {
        if (button->name() == kButtonOfMode[mode])
            return currMode != mode;
    }
    return false;
}

void LoadLanding() {
    if (MainController* main = MainController::Instance.Get())
        main->LoadSceneForMode(AppMode::LANDING);
    else
        engine::Log::Warning("No main controller to load the landing screen");
}

}  // namespace

void ActivityController::ClearDots() {
    if (engine::GameObject* dots = progressDotsContainer.Get()) {
        for (const auto& dot : dots->children()) {
            if (auto* image = dot->GetComponent<engine::UiImage>())
                image->sprite = circleOutline;
        }
    }
}

void ActivityController::updateActivityMenu() {
    ClearDots();
    // Every button goes back to scale 1 first; otherwise the 0.2 added below would build up with
    // each call, 1.2, then 1.4.
    for (engine::GameObject* button : engine()->FindObjectsWithTag("activityButton"))
        button->transform().SetLocalScale(engine::Vector3::One());
    // kLeave is -1 and has no table entry, so leaving highlights no button.
    if (nextMode < kTalk || nextMode > kPlay)
        return;
    for (engine::GameObject* button : engine()->FindObjectsWithTag("activityButton")) {
        if (button->name() == kButtonOfMode[nextMode]) {
            engine::Transform& t = button->transform();
            t.SetLocalScale(t.localScale() + engine::Vector3{0.2f, 0.2f, 0.2f});
            return;
        }
    }
}

void ActivityController::showExitPopup() {
    // Recorded before the test, because both the answer to the popup and the direct path read it
    // later.
    activityPressed = engine()->GetService<engine::EventSystem>().currentSelectedGameObject();
    if (!IsShown(chatTutorialImage.Get()) && NamesOtherActivity(activityPressed.Get(), currMode)) {
        SetShown(exitActivityPopup.Get(), true);
        SetShown(saveImagePopActivity.Get(), false);
        SetShown(saveImagePopup.Get(), false);
        SetShown(saveImagePopup2.Get(), false);
    } else {
        GoToClickedActivity();
    }
}

void ActivityController::ConfirmChangeActivity() {
    SetShown(exitActivityPopup.Get(), false);
    // The press stays pending here: exitDecorate picks it up from activityPressed once the
    // decoration has been dealt with.
    if (currMode == kDecorate && imageChanged) {
        SetShown(saveImagePopActivity.Get(), true);
        return;
    }
    GoToClickedActivity();
}

void ActivityController::GoToClickedActivity() {
    SetShown(exitActivityPopup.Get(), false);
    seekTimerOn = false;
    // Logged while currMode still names the old activity, before EnterActivityOf changes it.
    LogActivityEvent(currMode, "end");
    if (const engine::GameObject* pressed = activityPressed.Get())
        EnterActivityOf(pressed->name());
}

void ActivityController::EnterActivityOf(std::string_view buttonName) {
    if (buttonName == "PlayButton") {
        EnterPlay();
    } else if (buttonName == "TalkButton") {
        currMode = kTalk;
        DoTalkMode();
    } else if (buttonName == "StickerButton") {
        EnterDecorate();
    }
}

void ActivityController::EnterDecorate() {
    currMode = kDecorate;
    DoDrawMode();
}

void ActivityController::EnterPlay() {
    currMode = kPlay;
    DoPlayMode();
}

void ActivityController::exitDecorate() {
    SetShown(saveImagePopActivity.Get(), false);
    SetShown(exitActivityPopup.Get(), false);
    ClearStickers();
    ClearShownCanvas();
    SetShown(paintCanvas.Get(), false);
    SetShown(stickerLayer.Get(), false);
    imageChanged = false;
    if (currMode == kDecorate && nextMode == kLeave) {
        AudioController::StopAll(false);
        LoadLanding();
        return;
    }
    // PlayButton or TalkButton continues the switch that was pending. A StickerButton press, or no
    // press, falls through to a fresh drawing screen.
    const engine::GameObject* pressed = activityPressed.Get();
    const std::string name = pressed ? pressed->name() : std::string();
    if (name == "PlayButton" || name == "TalkButton") {
        EnterActivityOf(name);
        return;
    }
    AudioController::StopAll(false);
    DoDrawMode();
}

void ActivityController::OnHUDButton(HUDElements button) {
    if (button != HUDElements::HOME)
        return;
    SetDrawPadEnabled(false);
    if (currMode == kDecorate) {
        // kLeave makes AnswerSaveQuestion choose HandleSaveAndExit and makes exitDecorate load the
        // landing screen after a save.
        nextMode = kLeave;
        SetShown(saveImagePopup.Get(), true);
        AudioController::PlayResource("VO/app1_save_alt");
        return;
    }
    AudioController::StopAll(false);
    StartCoroutine("DoLeaveActivity", DoLeaveActivity(AppMode::LANDING));
}

engine::Task ActivityController::DoLeaveActivity(AppMode nextScreen) {
    co_await engine::WaitForEndOfFrame{};
    if (imageChanged) {
        SetShown(saveImagePopup.Get(), true);
        AudioController::PlayResource("VO/app1_save_alt");
        // The popup is the signal: HandleSaveConfirmAction stores the answer in imageChanged and
        // then hides it, so the second test of imageChanged below means that the user chose to
        // save.
        while (IsShown(saveImagePopup.Get()))
            co_await engine::WaitForEndOfFrame{};
    }
    if (imageChanged) {
        auto outcome = std::make_shared<SaveOutcome>();
        co_await SaveImage(outcome);
        // Nothing is lost: the screen stays, with the decoration, for another try.
        if (outcome->failed)
            co_return;
    }
    if (MainController* main = MainController::Instance.Get())
        main->LoadSceneForMode(nextScreen);
    else
        engine::Log::Warning("No main controller to leave the activity screen");
}

void ActivityController::GoToLanding() {
    LoadLanding();
}

void ActivityController::ClearPopUps() {
    SetShown(saveImagePopActivity.Get(), false);
    SetShown(saveImagePopup.Get(), false);
    SetShown(exitActivityPopup.Get(), false);
}

void ActivityController::HandleSaveConfirmAction(bool save) {
    imageChanged = save;
    SetShown(saveImagePopup.Get(), false);
}

void ActivityController::AnswerSaveQuestion(bool save) {
    if (currMode == kDecorate && nextMode == kLeave)
        HandleSaveAndExit(save);
    else
        HandleSaveConfirmAction(save);
}

void ActivityController::LogActivityEvent(int mode, std::string_view parameter) {
    static constexpr std::string_view kEventOfMode[] = {"activity_talk", "activity_draw",
                                                        "activity_play"};
    // The bounds check keeps kLeave, -1, from indexing before the table.
    if (mode < kTalk || mode > kPlay)
        return;
    CurrentAnalyticsClient().LogEvent(kEventOfMode[mode], parameter, "");
}

}  // namespace app
