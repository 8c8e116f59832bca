#include "app/activity/ActivityController.h"

#include <algorithm>

#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/photo/PinchScaleImage.h"
#include "app/shell/HUDController.h"
#include "app/shell/InactivityDetection.h"
#include "app/shell/MainModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/gallery/GalleryBridge.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

void ActivityController::OnEnable() {
    engine::Handle<ActivityController> self(this);
    audioStartConnection = AudioController::audioStart.Subscribe([self] {
        if (ActivityController* controller = self.Get())
            controller->HandleAudioStart();
    });
    InactivityDetection& idle = InactivityDetection::Instance();
    idle.inactivityDuration = 15.0f;
    inactivityConnection = idle.inactivityDetected.Subscribe([self] {
        if (ActivityController* controller = self.Get())
            controller->HandleStickerInactivity();
    });
    auto& gallery = engine()->GetService<platform::GalleryBridge>();
    imageSavedConnection = gallery.imageSaved.Subscribe([self](const std::string& path) {
        if (ActivityController* controller = self.Get())
            controller->ImageSaved(path);
    });
    saveFailedConnection = gallery.saveFailed.Subscribe([self](const std::string& reason) {
        if (ActivityController* controller = self.Get())
            controller->SaveFailed(reason);
    });
}

void ActivityController::OnDisable() {
    audioStartConnection.Release();
    inactivityConnection.Release();
    imageSavedConnection.Release();
    saveFailedConnection.Release();
}

void ActivityController::Start() {
    RecordPromptAreaPositions();
    if (CheckForMainScene() && HUDController::Instance) {
        engine::Handle<ActivityController> self(this);
        HUDController::Instance->ShowHUDElements(
            HUDElements::TOP_BAR | HUDElements::MENU | HUDElements::HOME,
            [self](HUDElements button) {
                if (ActivityController* controller = self.Get())
                    controller->OnHUDButton(button);
            });
    }
    VOTriggered.clear();
    ShowActivePhoto();
    currentPromptIndex = 0;
    firstSticker = true;
    initView();
    InitPreview();
}

void ActivityController::RecordPromptAreaPositions() {
    const float dotsY = WorldPosition(progressDotsContainer.Get()).y;
    talkDotsPos = {0.0f, dotsY, 90.0f};
    decDotsPos = {0.3f, dotsY, 90.0f};
    playDotsPos = {-0.3f, dotsY, 90.0f};
    topEdge = WorldPosition(bottomPromptArea.Get());
    topEdgeDraw = WorldPosition(drawArea.Get());
    bottomEdge = WorldPosition(bottomEdgeGO.Get());
    blackbarpos = WorldPosition(blackbar.Get());
    initPromptAreaPos = topEdge;
    arrowBarCurrPos = topEdge;
}

void ActivityController::ShowActivePhoto() {
    const std::shared_ptr<engine::Texture>& photo = MainModel::Instance().ActivePhoto();
    engine::RawImage* image = userImage.Get();
    if (!photo || !image)
        return;
    image->texture = photo;
    // The scene tints the empty photo; a picked one is drawn as it is.
    image->color = engine::Color::White();
    SizePhotoToScreen(*photo);
    if (engine::GameObject* object = imgObject.Get()) {
        PinchScaleImage settings;
        settings.DoubleTapToReset = true;
        settings.MinMaxScale = {0.5f, 2.0f};
        object->AddComponent<PinchScaleImage>(settings);
        if (auto* graphic = object->GetComponent<engine::Graphic>())
            graphic->raycastTarget = true;
    }
}

namespace {

// A photo far thinner than any camera takes (a strip of 1 x 3000 pixels) would be sized
// thousands of screens long; it shows its middle at this shape at the most.
constexpr float kMostElongated = 4.0f;

}  // namespace

float ActivityController::ShownRatio(const engine::Texture& photo, engine::RawImage& image) {
    const float ratio = static_cast<float>(photo.height()) / static_cast<float>(photo.width());
    const float shown = std::clamp(ratio, 1.0f / kMostElongated, kMostElongated);
    if (shown < ratio) {
        const float part = shown / ratio;
        image.uvRect = {0.0f, (1.0f - part) * 0.5f, 1.0f, part};
    } else if (shown > ratio) {
        const float part = ratio / shown;
        image.uvRect = {(1.0f - part) * 0.5f, 0.0f, part, 1.0f};
    } else {
        image.uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return shown;
}

void ActivityController::SizePhotoToScreen(const engine::Texture& photo) {
    const auto& screen = engine()->GetService<engine::Screen>();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float ratio = ShownRatio(photo, *userImage);
    const engine::Vector2 pixels = height >= width ? engine::Vector2{width, width * ratio}
                                                   : engine::Vector2{height / ratio, height};
    // The rule is in screen pixels; the rect is measured in units of its scaled canvas.
    const engine::Canvas* canvas = userImage->canvas();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    if (engine::RectTransform* rect = userImage->rectTransform())
        rect->SetSizeDelta(pixels * (1.0f / pixelsPerUnit));
}

void ActivityController::initView() {
    topEdge = initPromptAreaPos;
    arrowBarCurrPos = initPromptAreaPos;
    SetDrawPadEnabled(false);
    SetShown(activitySelectionMenu.Get(), true);
    for (const Object* panel : {&previewContainer,      &drawArea,
                                &bottomPromptArea,      &bottomPromptButtons,
                                &decorateOption,        &stickerBG,
                                &stickerMenu,           &stickerCategoryMenu,
                                &playStickerCanvas,     &saveImagePopActivity,
                                &saveImagePopup,        &saveImagePopup2,
                                &saveImageSuccess,      &saveImageButton,
                                &saveImageFailed,       &chatTutorialImage,
                                &rotate_icon,           &trashcan,
                                &playStickerMenu,       &playModeInstructions,
                                &playModeInstructions2, &playModeInstructions3,
                                &playModePrompt,        &playComplete}) {
        SetShown(panel->Get(), false);
    }
    DestroyChildrenExceptTrash(userImage ? &userImage->gameObject() : nullptr);
}

void ActivityController::InitPreview() {
    initView();
    SetTitle("PHOTO PREVIEW");
    SetShown(previewContainer.Get(), true);
    SetShown(activitySelectionMenu.Get(), false);
}

void ActivityController::SetTitle(const std::string& title) {
    if (titleText)
        titleText->text = title;
    engine::Log::Info("title: " + title);
}

void ActivityController::RotateImage() {
    if (engine::RawImage* image = userImage.Get())
        image->transform().Rotate({0.0f, 0.0f, -90.0f});
}

void ActivityController::GoToActivity() {
    SetShown(previewContainer.Get(), false);
    if (engine::GameObject* object = imgObject.Get()) {
        if (auto* zoom = object->GetComponent<PinchScaleImage>()) {
            zoom->SetEnabled(false);
            engine()->Destroy(zoom);
        }
    }
    initView();
    initTutorial();
}

void ActivityController::initTutorial() {
    SetTitle("PHOTO PLAY!");
    SetShown(chatTutorialImage.Get(), true);
    AudioController::PlayResource("VO/app1_activityselect");
}

void ActivityController::advanceTutorial() {
    SetShown(chatTutorialImage.Get(), false);
}

void ActivityController::HandleAudioStart() {
    AudioController::StopAll(false);
}

void ActivityController::Update() {
    ModuleControllerBase::Update();
    if (currMode == kDecorate)
        SetShown(saveImageButton.Get(), imageChanged);
    if (seekTimerOn)
        SeekHintStep();
    const engine::GameObject* preview = previewContainer.Get();
    if ((preview && preview->activeInHierarchy()) || showPinchIcon)
        DetectPinch();
}

void ActivityController::DetectPinch() {
    const auto& input = engine()->GetService<engine::Input>();
    // The first finger also holds the primary button, so a second finger must not count. A
    // finger lifting now is the press that showed the hint, not a new touch.
    const int touches = input.touchCount();
    const bool lifting = touches == 1 && (input.GetTouch(0).phase == engine::TouchPhase::Ended ||
                                          input.GetTouch(0).phase == engine::TouchPhase::Canceled);
    const bool oneFinger = (touches == 1 && !lifting) || (touches == 0 && input.GetMouseButton(0));
    if (!oneFinger)
        return;
    SetShown(pinch_icon.Get(), false);
    if (currMode == kDecorate) {
        SetShown(rotate_icon.Get(), false);
        firstSticker = false;
    }
}

void ActivityController::SetDrawPadEnabled(bool enabled) {
    if (EP_DrawPad* pad = drawPad.Get())
        pad->SetEnabled(enabled);
}

void ActivityController::ClearShownCanvas() {
    if (EP_DrawPad* pad = drawPad.Get(); pad && IsShown(paintCanvas.Get()))
        pad->ClearCanvas();
}

const engine::MethodTable& ActivityController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("RotateImage", &ActivityController::RotateImage)
            .Add("GoToActivity", &ActivityController::GoToActivity)
            .Add("advanceTutorial", &ActivityController::advanceTutorial)
            .Add("DoTalkMode", &ActivityController::DoTalkMode)
            .Add("DoDrawMode", &ActivityController::DoDrawMode)
            .Add("showDecorateOptions", &ActivityController::showDecorateOptions)
            .Add("CancelDrawArea", &ActivityController::CancelDrawArea)
            .Add("setImageChanged", &ActivityController::setImageChanged)
            .Add("ShowStickersMenu", &ActivityController::ShowStickersMenu)
            .Add("DoStickerMode", &ActivityController::DoStickerMode)
            .Add("CancelStickerMenu", &ActivityController::CancelStickerMenu)
            .Add("CloseStickers", &ActivityController::CloseStickers)
            .Add("HandleStickerDelete", &ActivityController::HandleStickerDelete)
            .Add("DoPlayMode", &ActivityController::DoPlayMode)
            .Add("ShowPlayStickers", &ActivityController::ShowPlayStickers)
            .Add("HandlePlayStickerBeginDrag", &ActivityController::HandlePlayStickerBeginDrag)
            .Add("BeginHideSeek", &ActivityController::BeginHideSeek)
            .Add("BeginPlayChat", &ActivityController::BeginPlayChat)
            .Add("EndPlayStickers", &ActivityController::EndPlayStickers)
            .Add("ClosePlayStickers", &ActivityController::ClosePlayStickers)
            .Add("ClosePlayComplete", &ActivityController::ClosePlayComplete)
            .Add("playSparkleHint", &ActivityController::playSparkleHint)
            .Add("getScrollDirection", &ActivityController::getScrollDirection)
            .Add("advanceChat", &ActivityController::advanceChat)
            .Add("handleArrowClick", &ActivityController::handleArrowClick)
            .Add("stopChat", &ActivityController::stopChat)
            .Add("CloseChat", &ActivityController::CloseChat)
            .Add("showExitPopup", &ActivityController::showExitPopup)
            .Add("ConfirmChangeActivity", &ActivityController::ConfirmChangeActivity)
            .Add("exitDecorate", &ActivityController::exitDecorate)
            .Add("GoToLanding", &ActivityController::GoToLanding)
            .Add("ClearPopUps", &ActivityController::ClearPopUps)
            .Add("HandleSaveConfirmAction", &ActivityController::HandleSaveConfirmAction)
            .Add("HandleSaveAndExit", &ActivityController::HandleSaveAndExit)
            .Add("playSave", &ActivityController::playSave)
            .Add("HandleSave", &ActivityController::HandleSave)
            .Add("SetContinueDecorate", &ActivityController::SetContinueDecorate)
            .Add("AnswerSaveQuestion", &ActivityController::AnswerSaveQuestion)
            .Add("HiddenItemTapped", &ActivityController::HiddenItemTapped);
    return table;
}

void ActivityController::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(titleText);
    visitor(userImage);
    visitor(bottomPromptText);
    visitor(drawPad);
    for (Object* object : {&imgObject,
                           &previewContainer,
                           &pinch_icon,
                           &rotate_icon,
                           &activitySelectionMenu,
                           &chatTutorialImage,
                           &exitActivityPopup,
                           &saveImagePopActivity,
                           &saveImagePopup,
                           &saveImagePopup2,
                           &saveImageSuccess,
                           &saveImageButton,
                           &bottomPromptArea,
                           &bottomPromptButtons,
                           &advanceChatButton,
                           &blackbar,
                           &bottomEdgeGO,
                           &drawHiddenGO,
                           &progressDotsContainer,
                           &drawArea,
                           &paintCanvas,
                           &paintTools,
                           &penBtn,
                           &decorateOption,
                           &stickerCategoryMenu,
                           &stickerMenu,
                           &stickerBG,
                           &stickerLayer,
                           &trashcan,
                           &playStickerCanvas,
                           &playStickerMenu,
                           &playModeInstructions,
                           &playModeInstructions2,
                           &playModeInstructions3,
                           &playModePrompt,
                           &playComplete,
                           &sparkle,
                           &confetti,
                           &contentContainer,
                           &saveImageFailed,
                           &activityPressed,
                           &categoryPressed,
                           &bottomArea}) {
        visitor(*object);
    }
}

}  // namespace app
