/*
 * Runs the activity's prompt conversation: it reads a prompt set from a JSON resource, shows one
 * prompt at a time and moves through the set by swipe or arrow. DoTalkMode resumes or loads a set
 * and hands it to startChat, which fills currentPrompts; advanceChat then changes
 * currentPromptIndex, and ShowPrompt and ShowPromptProgress bring text, dots and arrow in line
 * with it. CloseChat lowers or raises the bottom area, judging its state by arrowBarCurrPos.
 */
#include <cmath>

#include "app/activity/ActivityController.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/shell/Analytics.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"

namespace app {
using namespace scene_objects;

namespace {

engine::UiImage* DotImage(engine::GameObject* container, int index) {
    engine::GameObject* dot = ChildOf(container, index);
    return dot ? dot->GetComponent<engine::UiImage>() : nullptr;
}

}  // namespace

// The decorate branch starts no chat and leaves currMode as it is, yet the talk start event is
// logged on both paths.
void ActivityController::DoTalkMode() {
    initView();
    nextMode = 0;
    updateActivityMenu();
    SetShown(saveImageButton.Get(), false);
    if (currMode == activity_mode::kDecorate) {
        SetShown(saveImagePopActivity.Get(), true);
        AudioController::PlayResource("VO/app1_save_alt");
    } else {
        SetTitle("LET'S TALK!");
        SetShown(bottomPromptButtons.Get(), true);
        SetShown(bottomPromptArea.Get(), true);
        SetShown(chatTutorialImage.Get(), false);
        AudioController::PlayResource("VO/app1_talkactivity");
        chatMode = ChatMode::TALK;
        // A set left before its last prompt is resumed. With 5 prompts, index 3 resumes at the
        // fourth; index 4 is the last, so a new set loads.
        const bool unfinished = !currentPrompts.empty() &&
                                currentPromptIndex < static_cast<int>(currentPrompts.size()) - 1;
        if (unfinished && !chatList.interactions.empty()) {
            startChat(chatList.interactions.front().id, false);
        } else {
            // The number is used before it moves on and wraps from 3 to 1: starting at 2, the
            // loads are set2, set3, set1. It moves on after a failed load too.
            LoadChatList("chat_talk_set" + std::to_string(promptGroupIndex));
            promptGroupIndex = promptGroupIndex == 3 ? 1 : promptGroupIndex + 1;
            if (chatList.interactions.empty())
                ShowNoPrompts();
            else
                startChat(chatList.interactions.front().id, true);
        }
        currMode = activity_mode::kTalk;
    }
    LogActivityEvent(activity_mode::kTalk, "start");
}

// Empties chatList before reading, so after a missing, unreadable or empty resource the caller
// finds no interactions instead of the previous set.
void ActivityController::LoadChatList(const std::string& resource) {
    chatList = {};
    auto text = engine()->GetService<engine::Resources>().LoadTextAsset(resource);
    if (!text) {
        engine::Log::Error("Chat prompts not found: " + resource);
        return;
    }
    auto list = engine::ReadJsonRecord<LetsChatInteractionList>(text->text);
    if (!list) {
        engine::Log::Error("Chat prompts " + resource + " unreadable: " + list.ErrorMessage());
        return;
    }
    if (list->interactions.empty()) {
        engine::Log::Error("Chat prompts " + resource + " hold no prompt set");
        return;
    }
    chatList = std::move(*list);
}

// The id serves as an index into chatList.interactions. With restart false currentPromptIndex is
// kept, which is how DoTalkMode resumes. ChooseBottomArea must run before this method shows the
// prompt area, since it reads whether that area is active.
void ActivityController::startChat(int id, bool restart) {
    ChooseBottomArea();
    // A bar away from blackbarpos sends the prompt area back to its starting place.
    // arrowBarCurrPos must change with it, because PromptAreaOpen judges by that field and not by
    // the object.
    if (!(WorldPosition(blackbar.Get()) == blackbarpos)) {
        PlaceAt(bottomPromptArea.Get(), initPromptAreaPos);
        arrowBarCurrPos = initPromptAreaPos;
        TurnBlackbar();
    }
    SetDrawPadEnabled(false);
    const auto& sets = chatList.interactions;
    if (id < 0 || id >= static_cast<int>(sets.size()) ||
        sets[static_cast<std::size_t>(id)].prompts.empty()) {
        engine::Log::Error("Chat prompt set " + std::to_string(id) + " has no prompts");
        ShowNoPrompts();
        return;
    }
    chatting = true;
    currentPrompts = sets[static_cast<std::size_t>(id)].prompts;
    SetShown(bottomPromptButtons.Get(), true);
    SetShown(bottomPromptArea.Get(), true);
    LayOutDots();
    if (restart)
        currentPromptIndex = 0;
    ShowPrompt(currentPromptIndex);
    SetShown(progressDotsContainer.Get(), true);
    ShowPromptProgress();
    SetShown(activitySelectionMenu.Get(), true);
}

// A set that could not be read runs nothing and leaves no earlier prompt on display.
void ActivityController::ShowNoPrompts() {
    chatting = false;
    // With no prompts left, DoTalkMode does not take the set for an unfinished one and loads
    // another at the next start.
    currentPrompts.clear();
    currentPromptIndex = 0;
    if (bottomPromptText)
        bottomPromptText->text.clear();
    SetShown(advanceChatButton.Get(), false);
    SetShown(promptSetDone.Get(), false);
    SetShown(progressDotsContainer.Get(), false);
}

// An index outside the set leaves the displayed text alone and logs nothing. The log counts from
// 1: index 0 of 5 reads "prompt 1/5".
void ActivityController::ShowPrompt(int index) {
    const int n = static_cast<int>(currentPrompts.size());
    if (index < 0 || index >= n)
        return;
    const std::string& prompt = currentPrompts[static_cast<std::size_t>(index)];
    if (bottomPromptText)
        bottomPromptText->text = prompt;
    // Scripts and readers of the log follow the conversation by these lines.
    engine::Log::Info("prompt " + std::to_string(index + 1) + "/" + std::to_string(n) + ": " +
                      prompt);
}

// chatMode must be set beforehand. Children 0 to 2 are not touched, so where those are visible,
// talk shows 5 dots, game 7, stickers and draw 3.
void ActivityController::LayOutDots() {
    engine::GameObject* dots = progressDotsContainer.Get();
    if (!dots)
        return;
    auto showDots = [dots](int from, int to, bool shown) {
        for (int i = from; i <= to; ++i)
            SetShown(ChildOf(dots, i), shown);
    };
    switch (chatMode) {
        case ChatMode::TALK:
            PlaceAt(dots, talkDotsPos);
            showDots(3, 4, true);
            showDots(5, 6, false);
            break;
        case ChatMode::GAME:
            PlaceAt(dots, playDotsPos);
            showDots(3, 6, true);
            break;
        case ChatMode::STICKERS:
        case ChatMode::DRAW:
            PlaceAt(dots, decDotsPos);
            showDots(3, 6, false);
            break;
    }
}

void ActivityController::UpdateDots() {
    if (currentPromptIndex >= static_cast<int>(currentPrompts.size()))
        return;
    engine::GameObject* dots = progressDotsContainer.Get();
    if (!dots)
        return;
    const int count = static_cast<int>(dots->children().size());
    for (int i = 0; i < count; ++i) {
        // Index 2 gives children 0, 1 and 2 the white sprite and later ones the outline.
        if (engine::UiImage* dot = DotImage(dots, i))
            dot->sprite = i <= currentPromptIndex ? circleWhite : circleOutline;
    }
}

// With 5 prompts this is true from index 4. The empty test is needed because index 0 of an empty
// set would pass as 0 >= -1.
bool ActivityController::AtEndOfSet() const {
    return chatting && !currentPrompts.empty() &&
           currentPromptIndex >= static_cast<int>(currentPrompts.size()) - 1;
}

// Dots, arrow and the end-of-set line follow the prompt on display. Decorate keeps its arrow
// on the last prompt: one more advance goes back to drawing. A talk set tells its end, since
// the talk button then starts the next set.
void ActivityController::ShowPromptProgress() {
    UpdateDots();
    const bool ended = AtEndOfSet() && currMode != activity_mode::kDecorate;
    SetShown(advanceChatButton.Get(), chatting && !ended);
    SetShown(promptSetDone.Get(), ended && chatMode == ChatMode::TALK);
}

// Stores the point from which advanceChat measures the swipe, so it must run first; no direction
// is worked out here.
void ActivityController::getScrollDirection() {
    const engine::Vector2 p = engine()->GetService<engine::Input>().mousePosition();
    mousePosStart = {p.x, p.y, 0.0f};
}

// Moving left goes forward, moving right goes back. From x 300 to 280, d is 20 and the chat
// advances; to 292, d is 8 and nothing happens; to 320, d is -20 and it goes back. A set
// arrowClicked goes forward whatever the distance.
void ActivityController::advanceChat() {
    const engine::Vector2 p = engine()->GetService<engine::Input>().mousePosition();
    const float d = mousePosStart.x - p.x;
    // A finger never lifts where it went down: a tap that slid less than a drag's threshold
    // is not a swipe.
    constexpr float kTapSlopPixels = 10.0f;
    if (d > kTapSlopPixels || arrowClicked) {
        if (!chatting)
            return;
        ++currentPromptIndex;
        const int n = static_cast<int>(currentPrompts.size());
        // Tested before the clamp below, which would pull n back to n - 1 and keep decorate from
        // ever returning to drawing.
        if (currentPromptIndex == n && currMode == activity_mode::kDecorate) {
            DoDrawMode();
        } else if (currentPromptIndex < n - 1) {
            ShowPrompt(currentPromptIndex);
            ShowPromptProgress();
        } else {
            // Reached on arriving at the last prompt and on trying to pass it. With n = 5, index 3
            // becomes 4 and stays; index 4 becomes 5 and is set back to 4. The sound plays both
            // times.
            currentPromptIndex = n - 1;
            ShowPrompt(currentPromptIndex);
            AudioController::PlayResource("SFX/app1_promptcomplete");
            ShowPromptProgress();
        }
        arrowClicked = false;
    } else if (d < -kTapSlopPixels) {
        if (currentPromptIndex - 1 >= 0) {
            --currentPromptIndex;
            ShowPrompt(currentPromptIndex);
        }
        ShowPromptProgress();
    }
}

// The flag stands in for swipe distance, which a click need not have; advanceChat clears it once
// the step is taken.
void ActivityController::handleArrowClick() {
    arrowClicked = true;
    advanceChat();
}

void ActivityController::stopChat() {
    chatting = false;
    SetShown(bottomPromptArea.Get(), bottomPromptHiding);
    bottomPromptHiding = !bottomPromptHiding;
    SetShown(activitySelectionMenu.Get(), true);
}

// Picks the panel CloseChat moves and its raised position; a null prompt area counts as inactive
// and selects the draw area.
void ActivityController::ChooseBottomArea() {
    const engine::GameObject* area = bottomPromptArea.Get();
    if (area && area->activeInHierarchy()) {
        bottomArea = bottomPromptArea;
        topEdge = initPromptAreaPos;
    } else {
        bottomArea = drawArea;
        topEdge = topEdgeDraw;
    }
}

bool ActivityController::PromptAreaOpen() const {
    // The layout puts the open prompt area's centre at world y -3; nearbyint rounds halves
    // to even.
    return arrowBarCurrPos == topEdge || arrowBarCurrPos == topEdgeDraw ||
           std::nearbyint(arrowBarCurrPos.y) == -3.0f;
}

// Works as a toggle: an open area goes to bottomEdge and its dots and controls are hidden, a
// closed one goes to topEdge and they return. ChooseBottomArea must come first, since it sets the
// topEdge that PromptAreaOpen compares with.
void ActivityController::CloseChat() {
    ChooseBottomArea();
    const bool open = PromptAreaOpen();
    arrowBarCurrPos = open ? bottomEdge : topEdge;
    PlaceAt(bottomArea.Get(), arrowBarCurrPos);
    SetShown(progressDotsContainer.Get(), !open);
    SetShown(ChildOf(bottomPromptButtons.Get(), 1), !open);
    SetShown(drawHiddenGO.Get(), !open);
    TurnBlackbar();
    if (!open) {
        topEdge = WorldPosition(bottomPromptArea.Get());
        // The arrow comes back only where there is a prompt to go on to.
        if (chatting)
            ShowPromptProgress();
    }
}

// A half turn about x, so the turn on closing and the one on reopening cancel out.
void ActivityController::TurnBlackbar() {
    if (engine::GameObject* bar = blackbar.Get())
        bar->transform().Rotate({180.0f, 0.0f, 0.0f});
}

}  // namespace app
