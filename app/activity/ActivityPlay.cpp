/*
 * Runs a two-turn hide-and-seek game on the user's photo. A turn goes from choosing a thing in
 * ShowPlayStickers, through dropping it on the photo and tapping it to hide it, to BeginPlayChat,
 * where the seeking starts, and a tap that finds it. Whether the thing is hidden is kept in its
 * image's alpha, so HiddenItemTapped serves both taps. FindSticker counts the turn and schedules
 * either the next one or the end, and seekTimerOn lets the sparkle hints play only while seeking.
 */
#include <sstream>

#include "app/activity/ActivityController.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/stickers/PlayStickerMenuControl.h"
#include "app/stickers/StickerNames.h"
#include "app/stickers/StickerPinchScale.h"
#include "app/stickers/selectSticker.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

namespace {

constexpr const char* kHideMessage =
    "Now drag the object to the place in the photo where you want to hide it. Then, tap on the "
    "object to hide it!";
constexpr const char* kOtherPlayerMessage = "Now it’s the other player’s turn to hide something!";
constexpr int kTurnsPerGame = 2;
constexpr float kNextTurnDelay = 2.0f;
constexpr float kSparkleRepeat = 30.0f;
constexpr float kSparkleZ = -10.0f;

engine::ParticleSystem* Particles(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void ActivityController::DoPlayMode() {
    AudioController::StopAll(false);
    stopChat();
    initView();
    nextMode = kPlay;
    updateActivityMenu();
    // EnterPlay has already set currMode to kPlay, so this branch runs only for a call made while
    // decorating; it asks the save question and does not set up the game.
    if (currMode == kDecorate) {
        SetShown(saveImagePopActivity.Get(), true);
        AudioController::PlayResource("VO/app1_save_alt");
    } else {
        SetTitle("LET'S PLAY!");
        currentStickerPlayRound = 0;
        SetShown(chatTutorialImage.Get(), false);
        SetShown(playStickerCanvas.Get(), true);
        SetShown(playModeInstructions.Get(), true);
        AudioController::PlayResource("VO/app1_hideandseekintro");
        LoadChatList("chat_play");
        // Tested before chatMode is overwritten: re-entering the game keeps the prompt position,
        // while coming from another chat starts at the first prompt.
        if (chatMode != ChatMode::GAME)
            currentPromptIndex = 0;
        chatMode = ChatMode::GAME;
        currMode = kPlay;
    }
    LogActivityEvent(kPlay, "start");
}

void ActivityController::ShowPlayStickers() {
    if (chatting)
        stopChat();
    AudioController::StopAll(false);
    // Removes the thing left from the previous turn, which the lookup by name in HiddenItemTapped
    // could otherwise find.
    ClearStickers();
    SetShown(playModeInstructions.Get(), false);
    SetShown(activitySelectionMenu.Get(), true);
    // Counts finished turns: 0 gives the full instructions, 1 gives the message for the other
    // player.
    if (currentStickerPlayRound < 1) {
        SetShown(playModeInstructions2.Get(), true);
        AudioController::PlayResource("VO/app1_hideandseek_tutorial1");
    } else {
        SetShown(playModeInstructions2.Get(), false);
        SetPlayPromptText(kOtherPlayerMessage);
        AudioController::PlayResource("VO/app1_hideandseek_tutorial4");
    }
    SetShown(stickerBG.Get(), true);
    SetShown(playStickerMenu.Get(), true);
}

void ActivityController::SetPlayPromptText(const std::string& text) {
    engine::GameObject* prompt = playModePrompt.Get();
    if (!prompt)
        return;
    SetShown(prompt, true);
    if (auto* label = prompt->GetComponentInChildren<engine::Text>())
        label->text = text;
    engine::Log::Info("play prompt: " + text);
}

void ActivityController::HandlePlayStickerBeginDrag(engine::GameObject*) {
    SetShown(playModePrompt.Get(), false);
    SetShown(playModeInstructions2.Get(), false);
}

// The copy goes under the photo, where SeekHintStep looks for it as the first child, and is named
// kPlaySticker for HiddenItemTapped. Without a sticker or a photo nothing is placed and the menu
// stays open.
void ActivityController::HandlePlayStickerDrop(engine::GameObject* original,
                                               engine::GameObject* sticker) {
    engine::GameObject* photo = userImage ? &userImage->gameObject() : nullptr;
    engine::GameObject* copy = PlaceStickerCopy(sticker, photo, kPlaySticker);
    if (copy == nullptr)
        return;
    ShowLargePicture(original, *copy);
    // Reuses a collider the copy may have brought along and fits it to the copy's rectangle, so
    // the touch area follows the placed size, not the menu tile's.
    auto* shape = copy->GetComponent<engine::BoxCollider2D>();
    if (!shape)
        shape = copy->AddComponent<engine::BoxCollider2D>();
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
        shape->size = rect->sizeDelta();
    chatMode = ChatMode::GAME;
    SetShown(playStickerMenu.Get(), false);
    SetShown(stickerBG.Get(), false);
    BeginHideSeek();
}

// On the photo the thing shows its large picture, at the size of any placed sticker; the menu
// tile is only for choosing.
void ActivityController::ShowLargePicture(engine::GameObject* original, engine::GameObject& copy) {
    const auto* menu =
        playStickerMenu ? playStickerMenu->GetComponent<PlayStickerMenuControl>() : nullptr;
    auto* image = copy.GetComponent<engine::UiImage>();
    if (!menu || !image || !original)
        return;
    // The order of the tiles must match largeSprites: the third tile has index 2 and takes
    // largeSprites[2]. A missing entry leaves the tile's own picture on the copy.
    const auto index = static_cast<std::size_t>(original->transform().GetSiblingIndex());
    if (index < menu->largeSprites.size() && menu->largeSprites[index])
        image->sprite = menu->largeSprites[index];
}

void ActivityController::BeginHideSeek() {
    SetShown(playModeInstructions2.Get(), false);
    SetPlayPromptText(kHideMessage);
    AudioController::PlayResource("VO/app1_hideandseek_tutorial2");
}

void ActivityController::HiddenItemTapped(engine::Graphic* image) {
    if (chatMode != ChatMode::GAME || image == nullptr)
        return;
    if (chatting)
        stopChat();
    engine::GameObject* sticker = engine()->FindActiveObject(kPlaySticker);
    if (sticker == nullptr)
        return;
    // Alpha above 0 means still visible, so this tap hides it; alpha 0 means hidden, so the tap
    // finds it. While playModeInstructions3 is up, taps on the hidden thing are ignored, so a
    // second tap right after hiding cannot end the turn.
    if (image->color.a > 0.0f)
        HideSticker(*sticker, *image);
    else if (!IsShown(playModeInstructions3.Get()))
        FindSticker(*sticker, *image);
}

void ActivityController::HideSticker(engine::GameObject& sticker, engine::Graphic& image) {
    // Only the colour changes and the object stays active, because the next tap looks it up with
    // FindActiveObject.
    image.color = engine::Color::Clear();
    if (auto* gestures = sticker.GetComponent<StickerPinchScale>())
        gestures->OnHiddenItem();
    SetShown(playModePrompt.Get(), false);
    SetShown(playModeInstructions3.Get(), true);
    SetShown(bottomPromptButtons.Get(), false);
    SetShown(bottomPromptArea.Get(), false);
    SetComponentsEnabled<engine::BoxCollider2D>(sticker, false);
    AudioController::PlayResource("VO/app1_hideandseek_tutorial3");
    std::ostringstream where;
    where << sticker.transform().position();
    engine::Log::Info("hidden at " + where.str());
}

void ActivityController::FindSticker(engine::GameObject& sticker, engine::Graphic& image) {
    // Makes playSparkleHint return at its first test; the repeating call itself goes on running.
    seekTimerOn = false;
    SetComponentsEnabled<engine::Button>(sticker, false);
    SetComponentsEnabled<selectSticker>(sticker, false);
    SetComponentsEnabled<StickerPinchScale>(sticker, false);
    SetComponentsEnabled<engine::BoxCollider2D>(sticker, true);
    SetShown(bottomPromptButtons.Get(), false);
    SetShown(bottomPromptArea.Get(), false);
    image.color = engine::Color::White();
    engine::TweenService().PunchScale(engine::LocalScaleTarget(sticker.transform()),
                                      {50.0f, 50.0f, 50.0f}, engine::PunchSettings(0.5f, 6, 1.0f));
    AudioController::PlayResource("SFX/app2_transition");
    if (engine::ParticleSystem* burst = Particles(confetti)) {
        PlaceAt(confetti.Get(), sticker.transform().position());
        SetShown(confetti.Get(), true);
        if (!burst->isPlaying())
            burst->Play();
    }
    // With kTurnsPerGame 2, the first find makes this 1 and schedules ShowPlayStickers; the second
    // makes it 2 and schedules EndPlayStickers. Invoke takes the method by name, so renaming
    // either method means changing the string too.
    ++currentStickerPlayRound;
    engine::Log::Info("found: turn " + std::to_string(currentStickerPlayRound));
    Invoke(currentStickerPlayRound < kTurnsPerGame ? "ShowPlayStickers" : "EndPlayStickers",
           kNextTurnDelay);
}

void ActivityController::BeginPlayChat() {
    AudioController::StopAll(false);
    seekTimerOn = true;
    ClearDots();
    LoadChatList("chat_play");
    if (chatList.interactions.empty())
        ShowNoPrompts();
    else
        startChat(chatList.interactions.front().id, true);
}

void ActivityController::SeekHintStep() {
    engine::GameObject* hidden = ChildOf(userImage ? &userImage->gameObject() : nullptr, 0);
    if (hidden) {
        const engine::Vector3 at = hidden->transform().position();
        PlaceAt(sparkle.Get(), {at.x, at.y, kSparkleZ});
    }
    seekTime -= engine()->time().deltaTime;
    // Opens for about a second after the countdown passes 0: at 0.01 with a 0.02 second frame,
    // seekTime becomes -0.01 and the hint starts. From -1 on, the calls stop while seekTime keeps
    // falling.
    if (seekTime > -1.0f && seekTime < 0.0f)
        firstSparkleHint();
}

void ActivityController::firstSparkleHint() {
    if (!seekTimerOn)
        return;
    engine::ParticleSystem* hint = Particles(sparkle);
    if (hint && !hint->isPlaying()) {
        hint->Play();
        hint->Stop();
    }
    // One repeating call serves the rest of the module; the window above lasts many frames.
    if (!sparkleHintRepeating) {
        sparkleHintRepeating = true;
        // With a delay of 0 and a period of 30 seconds, the repeats outlive the turn, which is why
        // playSparkleHint tests seekTimerOn itself.
        InvokeRepeating("playSparkleHint", 0.0f, kSparkleRepeat);
    }
}

void ActivityController::playSparkleHint() {
    // Outside a seek the hint would sparkle over an old hiding place.
    if (!seekTimerOn)
        return;
    engine::ParticleSystem* hint = Particles(sparkle);
    if (!hint)
        return;
    SetShown(sparkle.Get(), true);
    if (!hint->isPlaying()) {
        hint->Play();
        engine::Log::Info("sparkle hint");
    }
}

void ActivityController::EndPlayStickers() {
    SetShown(playComplete.Get(), true);
    // Back to 0 so that ShowPlayStickers gives the first-turn instructions in the next game.
    currentStickerPlayRound = 0;
    ClearStickers();
    engine::Log::Info("game complete");
}

void ActivityController::ClosePlayStickers() {
    SetShown(playModePrompt.Get(), false);
    SetShown(playStickerMenu.Get(), false);
    // The menu's backing would be left on screen with nothing on it.
    SetShown(stickerBG.Get(), false);
    SetShown(activitySelectionMenu.Get(), true);
}

void ActivityController::ClosePlayComplete() {
    SetShown(playComplete.Get(), false);
    SetShown(activitySelectionMenu.Get(), true);
}

}  // namespace app
