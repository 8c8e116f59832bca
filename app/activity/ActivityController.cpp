/*
 * Sets up the activity screen and does its per-frame work. OnEnable subscribes to audio,
 * inactivity and gallery events, and OnDisable releases them. Start records where the scene placed
 * the prompt area, sizes the picked photo and opens the preview; GoToActivity later leaves the
 * preview for the activity menu and its tutorial. Update watches for a change between the wide and
 * the tall layout, and then measures again what Start had recorded. Views are changed by way of
 * initView, which hides the panels so that the caller can show its own.
 */
#include "app/activity/ActivityController.h"

#include <algorithm>

#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/photo/PinchScaleImage.h"
#include "app/shell/HUDController.h"
#include "app/shell/InactivityDetection.h"
#include "app/shell/MainModel.h"
#include "app/shell/OrientationLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/gallery/GalleryBridge.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

// The callbacks capture a handle and look the controller up at each event, so an event that comes
// after its destruction does nothing. The connections are kept in members because OnDisable has to
// release them; until then the events go on arriving.
void ActivityController::OnEnable() {
    engine::Handle<ActivityController> self(this);
    audioStartConnection = AudioController::audioStart.Subscribe([self] {
        if (ActivityController* controller = self.Get())
            controller->HandleAudioStart();
    });
    InactivityDetection& idle = InactivityDetection::Instance();
    // The duration is set on the shared detector itself, so it holds for its other subscribers
    // too.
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

// The positions are recorded first because initView, reached both directly and through
// InitPreview, copies initPromptAreaPos into topEdge and arrowBarCurrPos. Run the other way round,
// the reset would spread a position that had not been measured yet.
void ActivityController::Start() {
    RecordPromptAreaPositions();
    // The screen also starts without the main scene or a HUD; it then just has no HUD buttons to
    // answer.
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

// Must run while the prompt area stands open, since its present place is taken as the open
// position and copied into topEdge, initPromptAreaPos and arrowBarCurrPos. FollowLayoutShape calls
// it again after a change of shape and then corrects arrowBarCurrPos for an area that was closed.
void ActivityController::RecordPromptAreaPositions() {
    laidOutWide = ShowsWideLayout();
    // The dot rows shift by one dot's pitch from where the scene put the container (0.3 world
    // units on the reference phone, where the container stands at x 0).
    engine::GameObject* dots = progressDotsContainer.Get();
    const engine::Vector3 at = WorldPosition(dots);
    // The distance between the first two dots; the second one is tested because it implies the
    // first. With dots at x -0.6 and -0.3 the pitch is 0.3, so a container at x 0 gives 0.3 for
    // the decorating row and -0.3 for the play row.
    const float pitch = ChildOf(dots, 1)
                            ? WorldPosition(ChildOf(dots, 1)).x - WorldPosition(ChildOf(dots, 0)).x
                            : 0.3f;
    talkDotsPos = {at.x, at.y, 90.0f};
    decDotsPos = {at.x + pitch, at.y, 90.0f};
    playDotsPos = {at.x - pitch, at.y, 90.0f};
    topEdge = WorldPosition(bottomPromptArea.Get());
    topEdgeDraw = WorldPosition(drawArea.Get());
    bottomEdge = WorldPosition(bottomEdgeGO.Get());
    blackbarpos = WorldPosition(blackbar.Get());
    initPromptAreaPos = topEdge;
    arrowBarCurrPos = topEdge;
}

// Without a picked photo the scene's own image stays as it is and gets no zoom. Each run that
// passes the check adds a PinchScaleImage, so this belongs in the set-up alone; a later change of
// layout calls SizePhotoToScreen directly.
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

// Limits the ratio and crops the texture by the same amount, so the photo is cut but not
// stretched. A photo of 1000 x 8000 has ratio 8 and is shown at 4: part is 0.5, and uvRect takes
// the middle half of the height, starting at 0.25. One of 8000 x 1000 has ratio 0.125 and is shown
// at 0.25, with the middle half of its width. The photo's width must not be zero.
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
        // Written even though nothing is cut, because an earlier photo may have left its crop on
        // the same image.
        image.uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return shown;
}

// An object without an OrientationLayout counts as not wide, so its photo is sized from the
// screen.
bool ActivityController::ShowsWideLayout() const {
    const auto* layout = GetComponent<OrientationLayout>();
    return layout && layout->wide();
}

// Uses userImage without a test, so a caller has to make sure of it first, as ShowActivePhoto and
// FollowLayoutShape do. It can be called repeatedly: size, position and crop are set outright, not
// adjusted from their last values.
void ActivityController::SizePhotoToScreen(const engine::Texture& photo) {
    engine::RectTransform* rect = userImage->rectTransform();
    auto* area = photoArea ? photoArea->GetComponent<engine::RectTransform>() : nullptr;
    if (ShowsWideLayout() && area && rect) {
        // Beside the controls the photo fits its area whole, at its own proportions.
        area->RefreshChain();
        const engine::Rect room = area->rect();
        const float ratio = ShownRatio(photo, *userImage);
        // The tighter limit decides. In a room of 600 x 800, a photo of ratio 2 gets min(600,
        // 400), so 400 x 800; one of ratio 0.5 gets min(600, 1600), so 600 x 300.
        const float width = std::min(room.width, room.height / ratio);
        rect->SetSizeDelta({width, width * ratio});
        rect->SetAnchoredPosition(
            {area->transform().localPosition().x, area->transform().localPosition().y});
        return;
    }
    // The wide branch may have moved the photo onto its area earlier, so the tall layout has to
    // bring it back.
    if (rect)
        rect->SetAnchoredPosition({0.0f, 0.0f});
    const auto& screen = engine()->GetService<engine::Screen>();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float ratio = ShownRatio(photo, *userImage);
    // The shorter side of the screen is filled and the other side follows from the ratio, so it
    // may run past the screen or stop short of it. With ratio 1.5, a 1080 x 1920 screen gives 1080
    // x 1620 pixels, and a 1920 x 1080 screen gives 720 x 1080.
    const engine::Vector2 pixels = height >= width ? engine::Vector2{width, width * ratio}
                                                   : engine::Vector2{height / ratio, height};
    // The rule is in screen pixels; the rect is measured in units of its scaled canvas.
    const engine::Canvas* canvas = userImage->canvas();
    // At a scale factor of 1.5, 1080 pixels become 720 units. Without a canvas a unit is taken as
    // one pixel.
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    if (rect)
        rect->SetSizeDelta(pixels * (1.0f / pixelsPerUnit));
}

namespace {

// The panels that the view reset hides, in the order it hides them.
constexpr ActivityController::Object ActivityController::*kHiddenByViewReset[] = {
    &ActivityController::previewContainer,
    &ActivityController::drawArea,
    &ActivityController::bottomPromptArea,
    &ActivityController::bottomPromptButtons,
    &ActivityController::promptSetDone,
    &ActivityController::decorateOption,
    &ActivityController::stickerBG,
    &ActivityController::stickerMenu,
    &ActivityController::stickerCategoryMenu,
    &ActivityController::playStickerCanvas,
    &ActivityController::saveImagePopActivity,
    &ActivityController::saveImagePopup,
    &ActivityController::saveImagePopup2,
    &ActivityController::saveImageSuccess,
    &ActivityController::saveImageButton,
    &ActivityController::saveImageFailed,
    &ActivityController::chatTutorialImage,
    &ActivityController::rotate_icon,
    &ActivityController::trashcan,
    &ActivityController::playStickerMenu,
    &ActivityController::playModeInstructions,
    &ActivityController::playModeInstructions2,
    &ActivityController::playModeInstructions3,
    &ActivityController::playModePrompt,
    &ActivityController::playComplete,
};

}  // namespace

// The common starting point of the views. A caller shows its own panels after this call, since one
// shown before it would be hidden again. The draw pad is switched off too, so drawing has to
// enable it afterwards, and the prompt area's working positions go back to the open ones last
// recorded.
void ActivityController::initView() {
    topEdge = initPromptAreaPos;
    arrowBarCurrPos = initPromptAreaPos;
    SetDrawPadEnabled(false);
    SetShown(activitySelectionMenu.Get(), true);
    // The table holds pointers to members, so one constant list serves any controller; a new panel
    // that should vanish on a reset has to be added there.
    for (Object ActivityController::*panel : kHiddenByViewReset)
        SetShown((this->*panel).Get(), false);
    DestroyChildrenExceptTrash(userImage ? &userImage->gameObject() : nullptr);
}

void ActivityController::InitPreview() {
    initView();
    SetTitle("PHOTO PREVIEW");
    SetShown(previewContainer.Get(), true);
    // The reset has just shown the activity menu, which the preview does not want, so this has to
    // follow initView.
    SetShown(activitySelectionMenu.Get(), false);
}

void ActivityController::SetTitle(const std::string& title) {
    if (titleText)
        titleText->text = title;
    engine::Log::Info("title: " + title);
}

// The turn is added to the present rotation, so four calls bring the photo back to where it began.
void ActivityController::RotateImage() {
    if (engine::RawImage* image = userImage.Get())
        image->transform().Rotate({0.0f, 0.0f, -90.0f});
}

void ActivityController::GoToActivity() {
    SetShown(previewContainer.Get(), false);
    if (engine::GameObject* object = imgObject.Get()) {
        if (auto* zoom = object->GetComponent<PinchScaleImage>()) {
            // Disabled before it is destroyed, so that it stops working at once even if the
            // removal waits until later in the frame.
            zoom->SetEnabled(false);
            engine()->Destroy(zoom);
        }
    }
    // The reset comes before the tutorial because the tutorial's image is among the panels it
    // hides.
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

// laidOutWide is the shape at the last recording, so a frame without a change returns at once.
// RecordPromptAreaPositions stores the new shape, which makes the work below run once for each
// change.
void ActivityController::FollowLayoutShape() {
    if (ShowsWideLayout() == laidOutWide)
        return;
    if (const auto& photo = MainModel::Instance().ActivePhoto(); photo && userImage)
        SizePhotoToScreen(*photo);
    // The arrangement put the prompt area where it stands open; one that was closed goes to
    // the new closed position.
    ChooseBottomArea();
    // Asked before the new recording, which sets arrowBarCurrPos to the open position and so wipes
    // out the sign that the area was closed. A closed area is then put at the new bottomEdge, in
    // both the stored position and the scene.
    const bool wasClosed = !PromptAreaOpen();
    RecordPromptAreaPositions();
    if (wasClosed) {
        arrowBarCurrPos = bottomEdge;
        PlaceAt(bottomArea.Get(), bottomEdge);
    }
    // A row of dots in use still stands where the old shape had it, so it is laid out again from
    // the positions just recorded.
    if (chatting)
        LayOutDots();
}

void ActivityController::Update() {
    ModuleControllerBase::Update();
    FollowLayoutShape();
    // Set on every frame of decorating, so code that changes the picture need only raise
    // imageChanged. For the same reason, hiding the button elsewhere lasts no longer than the next
    // frame while both conditions hold.
    if (currMode == kDecorate)
        SetShown(saveImageButton.Get(), imageChanged);
    if (seekTimerOn)
        SeekHintStep();
    const engine::GameObject* preview = previewContainer.Get();
    if ((preview && preview->activeInHierarchy()) || showPinchIcon)
        DetectPinch();
}

// Puts the hints away at the first sign of a single finger or a held mouse button; the movement of
// the fingers is not measured. It may run on many frames of the same touch, which only repeats the
// same settings.
void ActivityController::DetectPinch() {
    const auto& input = engine()->GetService<engine::Input>();
    // The first finger also holds the primary button, so a second finger must not count. A
    // finger lifting now is the press that showed the hint, not a new touch.
    const int touches = input.touchCount();
    const bool lifting = touches == 1 && (input.GetTouch(0).phase == engine::TouchPhase::Ended ||
                                          input.GetTouch(0).phase == engine::TouchPhase::Canceled);
    // The mouse is asked only when there are no touches at all. Two fingers therefore give false
    // even while button 0 reads as held, and one finger gives true until it lifts.
    const bool oneFinger = (touches == 1 && !lifting) || (touches == 0 && input.GetMouseButton(0));
    if (!oneFinger)
        return;
    SetShown(pinch_icon.Get(), false);
    if (currMode == kDecorate) {
        SetShown(rotate_icon.Get(), false);
        // Start raises this flag; the first touch noticed here while decorating lowers it.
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

// Built at the first call and shared by all controllers, with Component's table as its base. The
// strings are the names by which methods are looked up, so renaming a method in C++ must leave its
// string alone unless the callers change as well. Private methods such as HandleStickerDelete can
// be reached this way too.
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

}  // namespace app
