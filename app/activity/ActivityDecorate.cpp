/*
 * Opens the drawing view and the panel of decorating options, and leaves drawing for a set of
 * prompts. Placed stickers and the draw pad compete for the same touches, so stickers stop taking
 * them when drawing starts and take them again when it is cancelled. A finished stroke raises
 * imageChanged, which the controller's Update reads to show the save button.
 */
#include "app/activity/ActivityController.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/stickers/StickerNames.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

void ActivityController::DoDrawMode() {
    initView();
    SetShown(drawHiddenGO.Get(), true);
    AudioController::StopAll(false);
    continueDecorate = false;
    // currMode still names the mode being left, so stickers are cleared only on the way out of
    // play. That is why it becomes kDecorate only near the end.
    if (currMode == kPlay)
        ClearStickers();
    SetTitle("LET'S DECORATE!");
    nextMode = kDecorate;
    updateActivityMenu();
    AudioController::PlayResource("VO/app1_draw");
    SetDrawPadEnabled(true);
    SetShown(drawArea.Get(), true);
    SetShown(paintTools.Get(), true);
    // Runs the pen button's own listeners, so drawing starts as if the pen had been tapped.
    if (engine::GameObject* pen = penBtn.Get()) {
        if (auto* button = pen->GetComponent<engine::Button>())
            button->onClick.Invoke();
    }
    SetShown(paintCanvas.Get(), true);
    SetPlacedStickersTouchable(false);
    currMode = kDecorate;
    LogActivityEvent(kDecorate, "start");
}

void ActivityController::showDecorateOptions() {
    AudioController::StopAll(false);
    if (currMode == kPlay)
        ClearStickers();
    SetTitle("LET'S DECORATE!");
    initView();
    SetShown(decorateOption.Get(), true);
    nextMode = kDecorate;
    updateActivityMenu();
    AudioController::PlayResource("VO/app1_decorateactivity");
}

void ActivityController::CancelDrawArea() {
    SetDrawPadEnabled(false);
    AudioController::PlayResource("VO/app1_drawprompts");
    SetPlacedStickersTouchable(true);
    chatMode = ChatMode::DRAW;
    // Alternates between two sets: from its initial 2 the first call loads chat_draw_1, the next
    // chat_draw_2.
    chatSetNum = chatSetNum == 1 ? 2 : 1;
    LoadChatList("chat_draw_" + std::to_string(chatSetNum));
    if (chatList.interactions.empty())
        ShowNoPrompts();
    else
        startChat(chatList.interactions.front().id, true);
    SetShown(drawArea.Get(), false);
    SetShown(bottomPromptArea.Get(), true);
    SetShown(bottomPromptButtons.Get(), true);
}

void ActivityController::setImageChanged() {
    imageChanged = true;
}

void ActivityController::SetPlacedStickersTouchable(bool touchable) {
    for (engine::GameObject* sticker : engine()->FindObjectsWithTag(kImageSticker)) {
        // The tag alone does not decide; an object that carries it under another name keeps its
        // setting.
        if (sticker->name() != kImageSticker)
            continue;
        if (auto* image = sticker->GetComponent<engine::Graphic>())
            image->raycastTarget = touchable;
    }
}

}  // namespace app
