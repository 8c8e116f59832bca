#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/activity/ActivityModes.h"
#include "app/activity/LetsChatInteraction.h"
#include "app/drawing/EP_DrawPad.h"
#include "app/shell/AppEnums.h"
#include "app/shell/HUDElements.h"
#include "app/shell/ModuleControllerBase.h"
#include "app/stickers/StickerReceiver.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace app {

// The activity screen: the photo on its preview, the activity menu, and the prompt area the
// activities share. Every control of the activity scene calls one of its public operations.
// Set-up, view reset and the per-frame work live in ActivityController.cpp, the prompt area
// in ActivityTalk.cpp, decorating in ActivityDecorate.cpp and ActivityStickers.cpp, hide and
// seek in ActivityPlay.cpp, the menu and leaving in ActivityMenu.cpp. It receives the sticker
// menus' drops.
// The scene builds it in place; it holds a live subscription, so it is never copied.
class ActivityController : public ModuleControllerBase, public StickerReceiver {
    ENGINE_COMPONENT_NOT_COPYABLE(ActivityController)

  public:
    using LetsChatInteraction = app::LetsChatInteraction;
    using LetsChatInteractionList = app::LetsChatInteractionList;
    template <typename T>
    using Ref = engine::Handle<T>;
    using Object = engine::Handle<engine::GameObject>;

    // The mode machine: activity in progress and activity being entered (0 talk, 1 decorate,
    // 2 play; nextMode -1 leaves for landing after the save question), and the prompt family.
    int currMode = activity_mode::kTalk;
    int nextMode = activity_mode::kTalk;
    ChatMode chatMode = ChatMode::TALK;
    bool imageChanged = false;

    // Scene references.
    Ref<engine::Text> titleText;
    Ref<engine::RawImage> userImage;
    Object imgObject, previewContainer, pinch_icon, rotate_icon;
    Object activitySelectionMenu, chatTutorialImage;
    Object exitActivityPopup, saveImagePopActivity, saveImagePopup, saveImagePopup2,
        saveImageSuccess, saveImageButton;
    Object bottomPromptArea, bottomPromptButtons, advanceChatButton, blackbar, bottomEdgeGO,
        drawHiddenGO, progressDotsContainer;
    Ref<engine::Text> bottomPromptText;
    // Shown in the prompt area once a talk set has reached its last prompt.
    Object promptSetDone;
    std::shared_ptr<engine::Sprite> circleWhite, circleOutline;
    Object drawArea, paintCanvas, paintTools, penBtn, decorateOption;
    Ref<EP_DrawPad> drawPad;  // on paintCanvas
    Object stickerCategoryMenu, stickerMenu, stickerBG, stickerLayer, trashcan;
    Object playStickerCanvas, playStickerMenu, playModeInstructions, playModeInstructions2,
        playModeInstructions3, playModePrompt, playComplete, sparkle, confetti;
    Object contentContainer;
    // Where the photo is fitted on screens wider than tall (beside the controls).
    Object photoArea;
    // Shown where the success panel stands when the gallery could not take the picture.
    Object saveImageFailed;

    // Preview and tutorial.
    void RotateImage();
    void GoToActivity();
    void advanceTutorial();

    // Talk and the prompt area.
    void DoTalkMode();
    void startChat(int id, bool restart);
    void getScrollDirection();
    void advanceChat();
    void handleArrowClick();
    void stopChat();
    void CloseChat();

    // Decorate: drawing.
    void DoDrawMode();
    void showDecorateOptions();
    void CancelDrawArea();
    // The draw pad's call at the end of every stroke.
    void setImageChanged();

    // Decorate: stickers. The drops take the sticker to copy onto the photo.
    void ShowStickersMenu();
    void DoStickerMode(int category);
    void CancelStickerMenu();
    void CloseStickers();
    void HandleStickerDrop(engine::GameObject* original, engine::GameObject* sticker) override;

    // Play: hide and seek.
    void DoPlayMode();
    void ShowPlayStickers();
    void HandlePlayStickerBeginDrag(engine::GameObject* sticker) override;
    void HandlePlayStickerDrop(engine::GameObject* original, engine::GameObject* sticker) override;
    void BeginHideSeek();
    void BeginPlayChat();
    void EndPlayStickers();
    void ClosePlayStickers();
    // The game-complete panel's way back to the activity menu.
    void ClosePlayComplete();

    int NextMode() const override { return nextMode; }
    int CurrMode() const override { return currMode; }

    // Activity menu and leaving.
    void showExitPopup();
    void ConfirmChangeActivity();
    void exitDecorate();
    void GoToLanding();
    void ClearPopUps();
    // The answer to the save question on leaving: keep imageChanged as the answer.
    void HandleSaveConfirmAction(bool save);
    // The answer to the save question after the home button in decorate.
    void HandleSaveAndExit(bool save);
    // Saving: the save question's voice, saving now, and saving that goes back to drawing.
    void playSave();
    void HandleSave();
    void SetContinueDecorate();
    // The save question's buttons: the answer goes to whichever of the two above is waiting.
    void AnswerSaveQuestion(bool save);
    // The photo and play stickers report taps; outside a game there is nothing to find.
    void HiddenItemTapped(engine::Graphic* image);

    // Read-outs for the scene's tests and scripts.
    const std::vector<std::string>& CurrentPrompts() const { return currentPrompts; }
    int CurrentPromptIndex() const { return currentPromptIndex; }
    int ChatSetNum() const { return chatSetNum; }
    int CurrentStickerPlayRound() const { return currentStickerPlayRound; }
    bool SeekTimerOn() const { return seekTimerOn; }
    float SeekTime() const { return seekTime; }
    engine::GameObject* CategoryPressed() const { return categoryPressed.Get(); }
    int PromptGroupIndex() const { return promptGroupIndex; }
    bool Chatting() const { return chatting; }
    engine::GameObject* ActivityPressed() const { return activityPressed.Get(); }
    engine::Vector3 ArrowBarCurrPos() const { return arrowBarCurrPos; }
    engine::Vector3 BottomEdge() const { return bottomEdge; }
    engine::Vector3 InitPromptAreaPos() const { return initPromptAreaPos; }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    // Set-up and view.
    void RecordPromptAreaPositions();
    void ShowActivePhoto();
    void SizePhotoToScreen(const engine::Texture& photo);
    // The canvas's wide arrangement, when it has one and shows it.
    bool ShowsWideLayout() const;
    // A window turned or resized into the other shape: the photo and the prompt area's
    // recorded positions follow the new arrangement.
    void FollowLayoutShape();
    // The height-to-width shape the photo is shown at, with image set to show that part of it.
    static float ShownRatio(const engine::Texture& photo, engine::RawImage& image);
    void initView();
    void InitPreview();
    // Sets the screen title and logs it as "title: <text>".
    void SetTitle(const std::string& title);
    void initTutorial();
    void HandleAudioStart();
    void DetectPinch();
    void SetDrawPadEnabled(bool enabled);
    // Clears the strokes when the canvas is on show.
    void ClearShownCanvas();
    // Placed decoration stickers take touches, or let them through to the draw pad.
    void SetPlacedStickersTouchable(bool touchable);

    // Prompt area.
    void LoadChatList(const std::string& resource);
    void ShowPrompt(int index);
    void ShowNoPrompts();
    void LayOutDots();
    void ChooseBottomArea();
    bool PromptAreaOpen() const;
    void TurnBlackbar();
    void UpdateDots();
    bool AtEndOfSet() const;
    void ShowPromptProgress();

    // Stickers.
    void HandleStickerDelete();
    void HandleStickerInactivity();
    // A sticker of the menu copied onto parent at the initial drop position, named and
    // tagged as given, with its gestures; null when there is nothing to copy.
    engine::GameObject* PlaceStickerCopy(engine::GameObject* sticker, engine::GameObject* parent,
                                         std::string_view nameAndTag);
    void PlayCategoryVoiceOver(int category);

    // Play.
    void SeekHintStep();
    void firstSparkleHint();
    void playSparkleHint();
    void HideSticker(engine::GameObject& sticker, engine::Graphic& image);
    void FindSticker(engine::GameObject& sticker, engine::Graphic& image);
    void SetPlayPromptText(const std::string& text);
    void ShowLargePicture(engine::GameObject* original, engine::GameObject& copy);

    // Menu and leaving.
    // Every progress dot shows circleOutline.
    void ClearDots();
    void updateActivityMenu();
    void GoToClickedActivity();
    void EnterActivityOf(std::string_view buttonName);
    void ClearStickers();
    // Sets currMode to the activity and enters it.
    void EnterDecorate();
    void EnterPlay();
    void OnHUDButton(HUDElements button);
    engine::Task DoLeaveActivity(AppMode nextScreen);
    void LogActivityEvent(int mode, std::string_view parameter);

    bool continueDecorate = false;
    bool firstSticker = false;
    bool showPinchIcon = false;
    bool chatting = false;
    std::vector<std::string> currentPrompts;
    int currentPromptIndex = 0;
    int promptGroupIndex = 1;
    int chatSetNum = 2;
    LetsChatInteractionList chatList;
    int currentStickerPlayRound = 0;
    bool seekTimerOn = false;
    float seekTime = 60.0f;
    std::map<std::string, bool> VOTriggered;
    Object activityPressed;
    Object categoryPressed;
    Object bottomArea;
    bool bottomPromptHiding = false;
    bool arrowClicked = false;
    engine::Vector3 mousePosStart;
    engine::Vector3 arrowBarCurrPos, topEdge, topEdgeDraw, bottomEdge, initPromptAreaPos,
        blackbarpos;
    engine::Vector3 talkDotsPos, decDotsPos, playDotsPos;
    bool laidOutWide = false;
    // Saving.
    struct SaveOutcome {
        bool failed = false;
    };
    engine::Task SaveImage(std::shared_ptr<SaveOutcome> outcome);
    // Captures the photo, its strokes and stickers alone, at the saved image's size.
    std::shared_ptr<engine::Texture> CapturePhoto();
    void ShowOnlyCapturedContent(bool onlyCaptured);
    std::string NextSaveName();
    void ImageSaved(const std::string& path);
    void SaveFailed(const std::string& reason);
    void ShowSaveFailure(const std::string& reason);
    engine::Task ReturnToDrawMode();

    bool sparkleHintRepeating = false;
    // The outcomes of saves handed to the gallery and not yet reported, oldest first.
    std::deque<std::shared_ptr<SaveOutcome>> pendingSaves;
    std::int64_t lastSaveTicks = 0;
    engine::ScopedConnection imageSavedConnection;
    engine::ScopedConnection saveFailedConnection;
    engine::ScopedConnection audioStartConnection;
    engine::ScopedConnection inactivityConnection;
};

}  // namespace app
