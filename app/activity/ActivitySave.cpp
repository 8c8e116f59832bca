/*
 * Captures the photo with its strokes and stickers, hands the picture to the gallery and moves on
 * once the gallery has answered. SaveImage takes the picture and queues its SaveOutcome in
 * pendingSaves; ImageSaved and SaveFailed each settle the oldest entry, so answers must arrive in
 * the order the saves were accepted. SaveImage waits frame by frame for imageChanged to clear or
 * the outcome to fail. Success then runs through exitDecorate, while failure keeps the decoration
 * on screen.
 */
#include <algorithm>
#include <cmath>

#include "app/activity/ActivityController.h"
#include "app/activity/SavedImageSize.h"
#include "app/activity/SceneObjects.h"
#include "app/audio/AudioController.h"
#include "app/shell/MainController.h"
#include "app/shell/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenGeometry.h"
#include "platform/gallery/GalleryBridge.h"

namespace app {
using namespace scene_objects;
using namespace activity_mode;

namespace {

constexpr float kSuccessShownSeconds = 1.0f;
constexpr float kFailureShownSeconds = 3.0f;

// The block of a wide screen that a saved picture holds: the photo's rectangle, in whole
// pixels inside the screen. (A tall screen keeps the phone-shaped frame from its bottom.)
engine::CaptureRequest WideScreenBlock(const engine::Canvas& canvas, engine::RectTransform& photo,
                                       int screenWidth, int screenHeight) {
    const engine::Rect bounds = engine::BoundsOf(engine::ScreenCorners(canvas, photo));
    // Edges are rounded, not the width, and clamped so that at least one pixel remains. On a
    // screen 2000 pixels wide, x 1200.4 and width 600.3 give left 1200, right 1801 and a width of
    // 601; a photo wholly past the right edge gives left 1999 and right 2000.
    const int left = std::clamp(static_cast<int>(std::lround(bounds.x)), 0, screenWidth - 1);
    const int bottom = std::clamp(static_cast<int>(std::lround(bounds.y)), 0, screenHeight - 1);
    const int right =
        std::clamp(static_cast<int>(std::lround(bounds.x + bounds.width)), left + 1, screenWidth);
    const int top = std::clamp(static_cast<int>(std::lround(bounds.y + bounds.height)), bottom + 1,
                               screenHeight);
    engine::CaptureRequest request;
    request.targetWidth = screenWidth;
    request.targetHeight = screenHeight;
    request.readX = left;
    request.readY = bottom;
    request.readWidth = right - left;
    request.readHeight = top - bottom;
    return request;
}

}  // namespace

void ActivityController::playSave() {
    AudioController::PlayResource("VO/app1_save_alt");
}

void ActivityController::SetContinueDecorate() {
    continueDecorate = true;
}

void ActivityController::HandleSave() {
    SetShown(saveImagePopup2.Get(), false);
    StartCoroutine("SaveImage", SaveImage(std::make_shared<SaveOutcome>()));
}

void ActivityController::HandleSaveAndExit(bool save) {
    SetShown(saveImagePopup.Get(), false);
    // The saving path does not load the landing screen here: SaveImage ends in exitDecorate, which
    // does so when nextMode is kLeave. A failed save therefore leaves the user on this screen.
    if (imageChanged && save) {
        HandleSave();
        return;
    }
    AudioController::StopAll(false);
    if (MainController* main = MainController::Instance.Get())
        main->LoadSceneForMode(AppMode::LANDING);
}

engine::Task ActivityController::SaveImage(std::shared_ptr<SaveOutcome> outcome) {
    // Taken before initView, so what that call changes on screen cannot reach the picture.
    std::shared_ptr<engine::Texture> picture = CapturePhoto();
    initView();
    auto& gallery = engine()->GetService<platform::GalleryBridge>();
    const engine::Status accepted =
        picture ? gallery.SaveImage(picture, NextSaveName(), "jpg")
                : engine::Status(engine::Error{"the photo could not be captured"});
    if (!accepted) {
        outcome->failed = true;
        ShowSaveFailure(accepted.ErrorMessage());
        co_return;
    }
    // The queue and this coroutine share the outcome, so it can still be read here after
    // SaveFailed has popped the entry.
    pendingSaves.push_back(outcome);
    while (imageChanged && !outcome->failed)
        co_await engine::WaitForEndOfFrame{};
    if (outcome->failed)
        co_return;
    co_await engine::WaitForSeconds{kSuccessShownSeconds};
    SetShown(saveImageSuccess.Get(), false);
    if (currMode == kDecorate) {
        ClearStickers();
        ClearShownCanvas();
    }
    exitDecorate();
}

std::shared_ptr<engine::Texture> ActivityController::CapturePhoto() {
    engine::GameObject* content = contentContainer.Get();
    const engine::Canvas* canvas = GetComponent<engine::Canvas>();
    // A canvas without a render camera ends in the error below; the main camera is used only when
    // there is no canvas.
    const engine::Camera* camera = canvas ? canvas->renderCamera() : engine::Camera::main();
    if (!content || !camera) {
        engine::Log::Error("Save: nothing to capture the photo with");
        return nullptr;
    }
    const auto& screen = engine()->GetService<engine::Screen>();
    engine::RectTransform* photo = userImage ? userImage->rectTransform() : nullptr;
    engine::CaptureRequest request;
    if (screen.width > screen.height && canvas && photo) {
        // Beside the controls, the photo fills only part of a wide screen.
        request = WideScreenBlock(*canvas, *photo, screen.width, screen.height);
    } else {
        // With a screen 1440 high and a picture 1920 high, the target becomes 1920 high, so the
        // block to read still fits in it.
        const SavedImageSize size = SavedImageSizeFor(screen.width);
        request.targetWidth = screen.width;
        // On a screen squarer than 9:16 the picture reaches above the screen; it shows the
        // background there.
        request.targetHeight = std::max(screen.height, size.height);
        request.readWidth = size.width;
        request.readHeight = size.height;
    }
    request.clearColor = camera->clearColor.value_or(engine::Color::White());
    ShowOnlyCapturedContent(true);
    auto captured = engine::CaptureSubtree(*camera, *content, request);
    // When leaving, the other content stays hidden after the capture; ShowSaveFailure brings it
    // back if the save fails.
    if (nextMode != kLeave)
        ShowOnlyCapturedContent(false);
    if (!captured) {
        engine::Log::Error("Save: " + captured.ErrorMessage());
        return nullptr;
    }
    return captured.Value();
}

// The photo, its strokes and its stickers are what a saved picture holds; anything else in
// the content is left out of it.
void ActivityController::ShowOnlyCapturedContent(bool onlyCaptured) {
    engine::GameObject* content = contentContainer.Get();
    if (!content)
        return;
    const engine::GameObject* photo = userImage ? &userImage->gameObject() : nullptr;
    // Showing again switches on each uncaptured child, including one that was off before the
    // capture, as no earlier state is kept.
    for (const auto& child : content->children()) {
        const bool captured = child.get() == photo || child.get() == stickerLayer.Get() ||
                              child.get() == paintCanvas.Get();
        if (!captured)
            child->SetActive(!onlyCaptured);
    }
}

// "userImage" and the UTC tick count; two saves in one tick still get their own names.
std::string ActivityController::NextSaveName() {
    // If the last value was 500 and the clock reads 500, or has been set back to 400, the name
    // gets 501.
    lastSaveTicks = std::max(CurrentWallClock().clock().UtcTicks(), lastSaveTicks + 1);
    return "userImage" + std::to_string(lastSaveTicks);
}

void ActivityController::ImageSaved(const std::string& path) {
    if (!pendingSaves.empty())
        pendingSaves.pop_front();
    engine::Log::Info("saved: " + path);
    SetShown(exitActivityPopup.Get(), false);
    SetShown(saveImageFailed.Get(), false);
    SetShown(saveImageSuccess.Get(), true);
    AudioController::PlayResource("SFX/app1_imagesaved");
    // Continuing keeps the artwork and leaves imageChanged as it is; the other path clears both,
    // which releases the wait in SaveImage.
    if (continueDecorate) {
        StartCoroutine("ReturnToDrawMode", ReturnToDrawMode());
        return;
    }
    ClearStickers();
    ClearShownCanvas();
    imageChanged = false;
}

// The gallery could not write the oldest save it took. The decoration stays and so does the
// screen: the grown-up may try again.
void ActivityController::SaveFailed(const std::string& reason) {
    if (!pendingSaves.empty()) {
        // Marked before the pop, since front() no longer names this save afterwards. With an empty
        // queue the failure is still shown.
        pendingSaves.front()->failed = true;
        pendingSaves.pop_front();
    }
    ShowSaveFailure(reason);
}

void ActivityController::ShowSaveFailure(const std::string& reason) {
    engine::Log::Warning("Save: the picture was not saved: " + reason);
    continueDecorate = false;
    ShowOnlyCapturedContent(false);
    if (currMode == kDecorate)
        DoDrawMode();
    SetShown(saveImageSuccess.Get(), false);
    SetShown(saveImageFailed.Get(), true);
    if (engine::GameObject* message = saveImageFailed.Get()) {
        // The panel is a parameter, not a capture: parameters are copied into the coroutine's
        // frame, while captures would die with the temporary lambda before the wait ends. The
        // handle is resolved again after 3 seconds, as the panel may be gone by then.
        StartCoroutine([](engine::Handle<engine::GameObject> panel) -> engine::Task {
            co_await engine::WaitForSeconds{kFailureShownSeconds};
            SetShown(panel.Get(), false);
        }(engine::Handle<engine::GameObject>(message)));
    }
}

engine::Task ActivityController::ReturnToDrawMode() {
    co_await engine::WaitForSeconds{kSuccessShownSeconds};
    DoDrawMode();
}

}  // namespace app
