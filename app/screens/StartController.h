#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/ModuleControllerBase.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace app {

// The start screen: a welcome panel, then three spoken pages of instructions for the grown-up
// with progress dots, moved by swipes or arrows, ending on the landing screen.
class StartController : public ModuleControllerBase {
    ENGINE_COMPONENT(StartController)

  public:
    static constexpr int kPageCount = 3;
    static constexpr engine::Color kUnfilledDot{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr engine::Color kFilledDot{0.21f, 0.28f, 0.75f, 1.0f};

    // The chat prompt records, in the prompt resources' format; this screen has no prompts.
    struct LetsChatInteraction {
        std::vector<std::string> prompts;
        std::int32_t id = 0;
    };
    struct LetsChatInteractionList {
        std::vector<LetsChatInteraction> interactions;
    };

    engine::Handle<engine::Button> aboutButton;
    engine::Handle<engine::GameObject> startUI;
    engine::Handle<engine::GameObject> instructions;
    engine::Handle<engine::GameObject> m_testInfo;
    engine::Handle<engine::Button> m_cheatButton;
    engine::Handle<engine::Button> skipButton;
    // One dot per page, in sibling order, each with an image.
    engine::Handle<engine::RectTransform> progressDotsContainer;
    engine::Handle<engine::RectTransform> skipCanvas;
    engine::Handle<engine::GameObject> cloud;
    std::array<std::string, kPageCount> currentPrompts{
        "This app is specially designed for children and their parents/caregivers to play with "
        "together. Grown-ups should hold the phone -- make sure both of you can see the screen.",
        "Have fun talking together about each photo. Conversation is a great way to help your "
        "child get ready for reading and school.",
        "Keep the conversation going back and forth! There are lots of suggestions for things to "
        "talk about.",
    };
    std::int32_t currentPromptIndex = 0;
    engine::Handle<engine::Text> onboardingText;
    engine::Handle<engine::UiImage> imageContainer;
    std::vector<std::shared_ptr<engine::Sprite>> images;
    // Pointer positions at the start and end of a swipe, in screen pixels.
    engine::Vector3 mousePosStart;
    engine::Vector3 mousePosEnd;
    bool backBtnClicked = false;

    // Shows the instructions, or goes on to the landing screen once they have been viewed.
    void HandleStart();
    // A press on the swipe area: where the swipe begins.
    void getScrollDirection();
    // A release on the swipe area (false) or an arrow: a page forward or back.
    void advanceInstructions(bool arrowClicked);
    // The back arrow, before its advanceInstructions(false).
    void backClicked() { backBtnClicked = true; }
    void HandleContinue();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Start() override;

  private:
    void UpdateDots();
    void PlayStudyIntroSequence();
    // The text and picture of the page at currentPromptIndex.
    void ShowPage();
    engine::Vector3 PointerPosition() const;
};

}  // namespace app
