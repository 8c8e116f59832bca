/*
 * Lets the user pick a sticker by category, puts a copy of it on the picture and starts a chat.
 * ShowStickersMenu or DoStickerMode opens the menu, and HandleStickerDrop places the copy, closes
 * the menu and marks the picture as changed. PlaceStickerCopy also serves the hide-and-seek game,
 * whose things lie under the photo rather than in stickerLayer, so ClearStickers empties both. The
 * chosen category passes through MainModel, and the inactivity timer runs from a category choice
 * until a drop or CloseStickers.
 */
#include <random>

#include "app/activity/ActivityController.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/shell/InactivityDetection.h"
#include "app/shell/MainModel.h"
#include "app/stickers/StickerCopy.h"
#include "app/stickers/StickerNames.h"
#include "app/stickers/StickerPinchScale.h"
#include "app/stickers/selectSticker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

namespace {

constexpr engine::Vector2 kStickerSize{1.2f, 1.2f};  // world units, before the sticker's scale
constexpr engine::Vector3 kHighlight{0.2f, 0.2f, 0.2f};

struct CategoryVoiceOver {
    const char* key;
    const char* clip;
};
// By category number; the fourth category has no voice-over.
constexpr CategoryVoiceOver kCategoryVoiceOver[] = {
    {"app1_hats", "VO/app1_hats"},
    {"app1_bubble", "VO/app1_bubble"},
    {"app1_emoji", "VO/app1_emoji"},
};

// The generator is seeded once per thread and kept. Both bounds are inclusive, so the result is 1
// or 2, the last part of the chat list's name.
int RandomPromptChoice() {
    static thread_local std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 2)(random);
}

}  // namespace

void ActivityController::ShowStickersMenu() {
    initView();
    AudioController::StopAll(false);
    SetShown(stickerLayer.Get(), true);
    // Compared before chatMode is overwritten at the end. Coming from the game also removes its
    // hidden thing, which would otherwise stay on the photo.
    if (chatMode != ChatMode::STICKERS) {
        currentPromptIndex = 0;
        if (chatMode == ChatMode::GAME)
            ClearStickers();
    }
    SetShown(chatTutorialImage.Get(), false);
    AudioController::PlayResource("VO/app1_makeyourown_2");
    SetShown(stickerCategoryMenu.Get(), true);
    SetShown(stickerMenu.Get(), true);
    // Placed stickers cannot be touched while the menu is open; HandleStickerDrop turns them on
    // again.
    SetPlacedStickersTouchable(false);
    SetShown(activitySelectionMenu.Get(), true);
    chatMode = ChatMode::STICKERS;
}

void ActivityController::DoStickerMode(int category) {
    stopChat();
    SetShown(paintTools.Get(), false);
    SetShown(stickerLayer.Get(), true);
    SetShown(stickerCategoryMenu.Get(), true);
    SetShown(stickerMenu.Get(), true);
    SetDrawPadEnabled(false);
    engine::GameObject* pages = ChildOf(stickerMenu.Get(), 1);
    // Categories count from 1 and pages from 0: category 2 shows child 1 and hides the other
    // three. A category outside 1 to 4 hides all four.
    for (int i = 0; i < 4; ++i)
        SetShown(ChildOf(pages, i), category == i + 1);
    SetShown(bottomPromptArea.Get(), false);
    // The highlight is taken from the old button before the new one gets it. Pressing the same
    // button twice, from a scale of 1, goes 1.2, 1.0, 1.2, so it does not keep growing.
    if (engine::GameObject* previous = categoryPressed.Get()) {
        engine::Transform& t = previous->transform();
        t.SetLocalScale(t.localScale() - kHighlight);
    }
    categoryPressed = engine()->GetService<engine::EventSystem>().currentSelectedGameObject();
    if (engine::GameObject* pressed = categoryPressed.Get()) {
        engine::Transform& t = pressed->transform();
        t.SetLocalScale(t.localScale() + kHighlight);
    }
    PlayCategoryVoiceOver(category);
    MainModel& model = MainModel::Instance();
    // Must run before SetCurrentCategory, or the categories would always match and the prompt
    // position would carry over into the new category.
    if (static_cast<int>(model.CurrentCategory()) != category)
        currentPromptIndex = 0;
    model.SetCurrentCategory(static_cast<ActivityCategory>(category));
    InactivityDetection::Instance().StartTimer();
}

void ActivityController::PlayCategoryVoiceOver(int category) {
    // Three clips serve categories 1 to 3, so category 4 returns here. The entry in VOTriggered
    // makes later visits to a category silent.
    if (category < 1 || category > static_cast<int>(std::size(kCategoryVoiceOver)))
        return;
    const CategoryVoiceOver& voice = kCategoryVoiceOver[category - 1];
    if (VOTriggered.contains(voice.key))
        return;
    AudioController::PlayResource(voice.clip);
    VOTriggered[voice.key] = true;
}

void ActivityController::CancelStickerMenu() {
    DoDrawMode();
}

void ActivityController::CloseStickers() {
    SetShown(stickerCategoryMenu.Get(), false);
    SetShown(stickerMenu.Get(), false);
    SetShown(stickerBG.Get(), false);
    SetShown(activitySelectionMenu.Get(), true);
    InactivityDetection::Instance().StopTimer();
}

engine::GameObject* ActivityController::PlaceStickerCopy(engine::GameObject* sticker,
                                                         engine::GameObject* parent,
                                                         std::string_view nameAndTag) {
    if (sticker == nullptr || parent == nullptr)
        return nullptr;
    const engine::Vector3 at = sticker->transform().position();
    // Made at the top level, the copy keeps the scale the sticker had in its parent, and its
    // rectangle measures world units; the move under parent keeps that world size.
    engine::GameObject* copy =
        CopyWithoutMenuDrag(*sticker, parent->transform(), true, [&](engine::GameObject& made) {
            made.SetName(std::string(nameAndTag));
            made.SetTag(nameAndTag);
            made.transform().SetPosition(at);
            if (auto* rect = made.GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(kStickerSize);
        });
    if (copy == nullptr)
        return nullptr;
    // The copied menu behaviour is switched off, so that the placed sticker answers to
    // StickerPinchScale instead of acting as a menu tile.
    SetComponentsEnabled<engine::Button>(*copy, false);
    SetComponentsEnabled<selectSticker>(*copy, false);
    SetComponentsEnabled<engine::EventTrigger>(*copy, false);
    StickerPinchScale gestures;
    gestures.DoubleTapToReset = true;
    gestures.trashcan = trashcan;
    copy->AddComponent<StickerPinchScale>(gestures);
    // The drop point lies by the screen's middle, where a phone shows the photo; beside the
    // controls it lies by the photo's middle.
    if (ShowsWideLayout() && userImage) {
        // The drop is used as an offset from the photo's middle, with its own z kept: a photo at
        // (3, 1) and a drop of (0, -2) would give (3, -1).
        const engine::Vector3 photo = WorldPosition(&userImage->gameObject());
        const engine::Vector3 drop = StickerPinchScale::kInitialDrop;
        PlaceAt(copy, {photo.x + drop.x, photo.y + drop.y, drop.z});
    }
    if (auto* image = copy->GetComponent<engine::UiImage>()) {
        image->color = engine::Color::White();
        image->raycastTarget = true;
    }
    return copy;
}

void ActivityController::HandleStickerDrop(engine::GameObject*, engine::GameObject* sticker) {
    if (sticker == nullptr)
        return;
    if (firstSticker)
        SetShown(rotate_icon.Get(), true);
    currMode = kDecorate;
    AudioController::PlayResource("SFX/app1_itemdrag");
    // imageChanged is set only after this test, so a failed placement does not by itself raise a
    // save question.
    if (PlaceStickerCopy(sticker, stickerLayer.Get(), kImageSticker) == nullptr)
        return;
    chatMode = ChatMode::STICKERS;
    const int category = static_cast<int>(MainModel::Instance().CurrentCategory());
    // Category 2 with choice 1 loads chat_stickers2_1.
    LoadChatList("chat_stickers" + std::to_string(category) + "_" +
                 std::to_string(RandomPromptChoice()));
    SetShown(stickerMenu.Get(), false);
    SetShown(stickerCategoryMenu.Get(), false);
    SetShown(stickerBG.Get(), false);
    imageChanged = true;
    // Read before firstSticker is cleared, so the pinch icon is requested for the first placed
    // sticker only.
    if (firstSticker)
        showPinchIcon = true;
    firstSticker = false;
    SetPlacedStickersTouchable(true);
    InactivityDetection::Instance().StopTimer();
    AudioController::PlayResource("VO/app1_stickerprompt");
    if (chatList.interactions.empty())
        ShowNoPrompts();
    else
        startChat(chatList.interactions.front().id, true);
}

void ActivityController::HandleStickerDelete() {
    engine::Log::Info("sticker thrown away");
    // In the game the turn count is unchanged, so the same player chooses again. With stickers,
    // the menu returns only if the prompt area was open.
    if (chatMode == ChatMode::GAME) {
        SetShown(playModePrompt.Get(), false);
        ShowPlayStickers();
    } else if (chatMode == ChatMode::STICKERS && bottomPromptArea &&
               bottomPromptArea->activeSelf()) {
        stopChat();
        ShowStickersMenu();
    }
}

void ActivityController::HandleStickerInactivity() {
    engine::Log::Info("idle reminder");
    AudioController::PlayResource("VO/app1_stickerinactivity");
    InactivityDetection& idle = InactivityDetection::Instance();
    // Restarting the timer here, now with a duration of 20, lets the reminder come again until
    // something stops the timer.
    idle.inactivityDuration = 20.0f;
    idle.StartTimer();
}

void ActivityController::ClearStickers() {
    DestroyChildrenExceptTrash(stickerLayer.Get());
    DestroyChildrenExceptTrash(userImage ? &userImage->gameObject() : nullptr);
}

}  // namespace app
