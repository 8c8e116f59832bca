/*
 * Runs the welcome panel and the paged instructions. Start sets up the first view, and HandleStart
 * either opens the instructions or goes straight to the landing scene. From then on
 * currentPromptIndex is the shared state: advanceInstructions moves it first, because ShowPage,
 * UpdateDots and PlayStudyIntroSequence all read it. A swipe needs getScrollDirection at the press
 * before advanceInstructions at the release, since the direction comes from the two stored pointer
 * positions.
 */
#include "app/screens/StartController.h"

#include <string>

#include "app/audio/AudioController.h"
#include "app/audio/Sequence.h"
#include "app/screens/ScreenButtons.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// For component handles: switches the whole game object that carries the component, not the
// component alone. An empty handle is skipped, so scene references may be left unset.
template <typename T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

// Compares with a tolerance, alpha included, because UpdateDots reads a dot's state back from its
// colour.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return engine::Approximately(a.r, b.r) && engine::Approximately(a.g, b.g) &&
           engine::Approximately(a.b, b.b) && engine::Approximately(a.a, b.a);
}

}  // namespace

void StartController::Start() {
    if (!CheckForMainScene())
        return;
    if (HUDController::Instance) {
        HUDController::Instance->ShowHUDElements(HUDElements::TOP_BAR | HUDElements::MENU);
    }
    OpenAboutScreenOnPress(aboutButton.Get());
    SetShown(instructions, false);
    SetShown(startUI, true);
    AudioController::PlayResource("VO/app1_menu");

    SetShown(m_testInfo, false);
    // The listener holds a handle instead of a bare this, so a press after the controller is gone
    // does nothing. The first press shows the test info and then removes the button's listeners.
    if (m_cheatButton) {
        (void)m_cheatButton->onClick.AddListener([self = engine::Handle<StartController>(this)] {
            if (!self)
                return;
            SetShown(self->m_testInfo, true);
            if (self->m_cheatButton)
                self->m_cheatButton->onClick.RemoveAllListeners();
        });
    }
    // The index is still 0, so this fills the first dot if the scene left it in kUnfilledDot.
    UpdateDots();
    if (onboardingText)
        onboardingText->text = currentPrompts[0];
    MainController::Instance->LogStartEvent();
}

void StartController::HandleStart() {
    const MainModel& model = MainModel::Instance();
    // Only a stored 1 counts as viewed; any other value opens the instructions.
    if (engine()->GetService<engine::Preferences>().store().GetInt(model.instructionsViewedKey) ==
        1) {
        HandleContinue();
        return;
    }
    DisableButton(aboutButton.Get());
    SetShown(cloud, false);
    SetShown(instructions, true);
    SetShown(skipCanvas, true);
    SetShown(skipButton, true);
    SetShown(progressDotsContainer, true);
    SetShown(startUI, false);
    PlayStudyIntroSequence();
}

engine::Vector3 StartController::PointerPosition() const {
    const engine::Vector2 p = engine()->GetService<engine::Input>().mousePosition();
    return {p.x, p.y, 0.0f};
}

void StartController::getScrollDirection() {
    mousePosStart = PointerPosition();
}

void StartController::advanceInstructions(bool arrowClicked) {
    mousePosEnd = PointerPosition();
    // Positive when the pointer moved left: a press at x = 300 released at x = 200 gives 100 and
    // turns a page forward. With arrowClicked the positions do not matter.
    const float d = mousePosStart.x - mousePosEnd.x;
    if (d > 0 || arrowClicked) {
        // Going forward from the last page, index 2, leaves for the landing scene, so the index
        // stays below kPageCount.
        if (currentPromptIndex >= kPageCount - 1) {
            HandleContinue();
            return;
        }
        ++currentPromptIndex;
        ShowPage();
        UpdateDots();
        PlayStudyIntroSequence();
    } else if (d < 0 || backBtnClicked) {
        engine::Log::Info("swiped back: " + std::to_string(currentPromptIndex));
        // On the first page there is nothing to go back to, so the page stays and its narration is
        // not restarted.
        if (currentPromptIndex > 0) {
            --currentPromptIndex;
            ShowPage();
            PlayStudyIntroSequence();
        }
        UpdateDots();
        backBtnClicked = false;
    }
}

void StartController::ShowPage() {
    const auto index = static_cast<std::size_t>(currentPromptIndex);
    if (onboardingText)
        onboardingText->text = currentPrompts[index];
    // images may hold fewer sprites than there are pages; a page without one keeps the picture
    // already showing.
    if (imageContainer && index < images.size())
        imageContainer->sprite = images[index];
}

void StartController::HandleContinue() {
    if (MainController::Instance)
        MainController::Instance->LoadSceneForMode(AppMode::LANDING);
}

// The colour of the current page's dot tells which way the reader went. If it is unfilled, the
// page was reached going forward and the dot is filled; if it is filled, the reader came back and
// the dot after it is cleared. Going from page 2 to page 1 finds dot 1 filled and clears dot 2.
// This works for single steps only: a jump from page 2 to page 0 would leave dot 2 filled.
void StartController::UpdateDots() {
    if (currentPromptIndex >= kPageCount || currentPromptIndex < 0 || !progressDotsContainer)
        return;
    engine::Transform& dots = progressDotsContainer->transform();
    if (currentPromptIndex >= dots.childCount())
        return;
    auto* dot = dots.GetChild(currentPromptIndex)->GetComponent<engine::UiImage>();
    if (!dot)
        return;
    if (SameColor(dot->color, kUnfilledDot)) {
        dot->color = kFilledDot;
        return;
    }
    const int next = std::min(currentPromptIndex + 1, dots.childCount() - 1);
    if (auto* nextDot = dots.GetChild(next)->GetComponent<engine::UiImage>())
        nextDot->color = kUnfilledDot;
}

void StartController::PlayStudyIntroSequence() {
    Sequence& sequence = InitSequence();
    sequence.AddWaitStep(0.5f);
    // The first page has two clips with a pause between them. The last page falls to default, so a
    // page added after it would repeat its clip.
    switch (currentPromptIndex) {
        case 0:
            sequence.AddAudioStep("VO/app1_menu_parent1");
            sequence.AddWaitStep(0.5f);
            sequence.AddAudioStep("VO/app1_menu_parent2");
            break;
        case 1:
            sequence.AddAudioStep("VO/app1_menu_parent3");
            sequence.AddWaitStep(0.5f);
            break;
        default:
            sequence.AddAudioStep("VO/app1_menu_parent4");
            sequence.AddWaitStep(0.5f);
            break;
    }
    sequence.StartSequence();
}

const engine::MethodTable& StartController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("HandleStart", &StartController::HandleStart)
            .Add("getScrollDirection", &StartController::getScrollDirection)
            .Add("advanceInstructions", &StartController::advanceInstructions)
            .Add("backClicked", &StartController::backClicked)
            .Add("HandleContinue", &StartController::HandleContinue);
    return table;
}

// Visits the handle members; images holds shared pointers and is not among them.
void StartController::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(aboutButton);
    visitor(startUI);
    visitor(instructions);
    visitor(m_testInfo);
    visitor(m_cheatButton);
    visitor(skipButton);
    visitor(progressDotsContainer);
    visitor(skipCanvas);
    visitor(cloud);
    visitor(onboardingText);
    visitor(imageContainer);
}

}  // namespace app
