/*
 * Runs the screen where a photo is chosen, from the gallery or from the recent ones. Either way
 * ends in OpenActivity, which makes the photo the active one and loads the activity. Gallery picks
 * arrive through an event held between OnEnable and OnDisable, while recent photos and their
 * thumbnails are loaded with callbacks. Those callbacks can come after the screen is gone, so they
 * hold a handle to the controller and test it first.
 */
#include "app/screens/LandingController.h"

#include "app/audio/AudioController.h"
#include "app/screens/DevicePermissions.h"
#include "app/screens/PhotoCrop.h"
#include "app/screens/RecentPhotos.h"
#include "app/screens/RecentThumb.h"
#include "app/screens/ScreenButtons.h"
#include "app/shell/GrownUpGate.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "app/shell/TextureStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "platform/gallery/GalleryBridge.h"

namespace app {

namespace {

engine::PreferenceStore& Prefs(engine::Engine& engine) {
    return engine.GetService<engine::Preferences>().store();
}

// The photo is made active before the scene is asked for, so the activity finds it when it starts.
void OpenActivity(const std::shared_ptr<engine::Texture>& photo) {
    MainModel::Instance().SetActivePhoto(photo);
    if (MainController::Instance)
        MainController::Instance->LoadSceneForMode(AppMode::ACTIVITY);
}

}  // namespace

// The subscription lasts until OnDisable releases it, so a disabled screen doesn't react to a
// pick.
void LandingController::OnEnable() {
    imagePicked_.Hold(engine()->GetService<platform::GalleryBridge>().imagePicked.Subscribe(
        [self = engine::Handle<LandingController>(this)](std::shared_ptr<engine::Texture> img,
                                                         std::string path) {
            if (self)
                self->ImagePicked(img, path);
        }));
}

void LandingController::OnDisable() {
    imagePicked_.Release();
}

// Without the main scene nothing is set up: no bar, no thumbnails and no voice.
void LandingController::Start() {
    if (!CheckForMainScene())
        return;
    OpenAboutScreenOnPress(aboutButton.Get());
    if (HUDController::Instance) {
        HUDController::Instance->ShowHUDElements(
            HUDElements::TOP_BAR | HUDElements::MENU,
            [self = engine::Handle<LandingController>(this)](HUDElements button) {
                if (self)
                    self->OnHUDButton(button);
            });
    }
    // Interactive at once: the recents show as their thumbnails arrive.
    ShowOptions(false);
    // Must follow ShowOptions(false): a thumbnail delivered at once would switch the options on,
    // and the call above would then hide them again.
    RequestRecentThumbs();
    AudioController::PlayResource("VO/app1_pictureselect");
}

// Each request remembers the value of recentsForgotten_ at the time it was made. One made at 0
// that arrives after ForgetRecentPhotos has raised the count to 1 no longer matches and is
// dropped.
void LandingController::RequestRecentThumbs() {
    const std::string list = Prefs(*engine()).GetString(MainModel::Instance().savedImagesKey);
    for (const std::string& path : RecentPhotos::Newest(list)) {
        RecentPhotos::LoadThumbnail(
            path, [self = engine::Handle<LandingController>(this), path,
                   shownSince = recentsForgotten_](std::shared_ptr<engine::Texture> photo) {
                if (self && self->recentsForgotten_ == shownSince)
                    self->ShowRecent(path, photo);
            });
    }
}

// Runs once for each thumbnail that arrives; switching the options on again changes nothing.
void LandingController::ShowRecent(const std::string& path,
                                   const std::shared_ptr<engine::Texture>& photo) {
    MakeThumb(path, photo);
    ShowOptions(true);
}

// Copies the template into the container and fills in the picture and the path. If either of the
// two isn't set, no thumbnail is made.
void LandingController::MakeThumb(const std::string& path,
                                  const std::shared_ptr<engine::Texture>& photo) {
    if (!recentThumbTemplate || !recentsContainer)
        return;
    engine::GameObject* thumb = engine::Instantiate(
        *recentThumbTemplate, &recentsContainer->transform(), engine::Placement::KeepLocal);
    // The copy is switched on explicitly, so the template itself can stay hidden in the scene.
    thumb->SetActive(true);
    if (auto* image = thumb->GetComponentInChildren<engine::RawImage>(true)) {
        image->texture = photo;
        // The same size goes to the crop and to the rectangle; if they differed, the picture would
        // be stretched.
        const engine::Vector2 size = RecentPhotos::ThumbSize(*photo);
        image->uvRect = CentreCrop(photo->width(), photo->height(), size);
        if (auto* rect = image->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(size);
    }
    if (auto* recent = thumb->GetComponentInChildren<RecentThumb>(true)) {
        recent->myPath = path;
        // The thumbnail lives in this screen's scene; the handle covers the order of teardown.
        (void)recent->Click.Subscribe(
            [self = engine::Handle<LandingController>(this)](const std::string& clicked) {
                if (self)
                    self->HandleSelectRecent(clicked);
            });
    }
}

// The last child of options stays on at all times, and the ones before it follow haveRecents. With
// three children, false leaves only index 2 on and true shows 0, 1 and 2. The choice that needs no
// recents must therefore stay last in the scene.
void LandingController::ShowOptions(bool haveRecents) {
    if (!options)
        return;
    engine::Transform& parent = options->transform();
    const int count = parent.childCount();
    for (int i = 0; i < count; ++i)
        parent.GetChild(i)->gameObject().SetActive(haveRecents || i >= count - 1);
}

void LandingController::OnHUDButton(HUDElements button) {
    GrownUpGate* gate = GrownUpGate::Instance.Get();
    // Nothing is erased at one touch: without the gate the button does nothing.
    if (button != HUDElements::MENU || !gate)
        return;
    // Asking returns before there is an answer, so the erasing sits in the callback, which does
    // nothing if the screen has gone by then.
    gate->Ask({"Forget the recent photos?",
               "The photos you played with will no longer be offered here. The photos in "
               "your gallery stay."},
              [self = engine::Handle<LandingController>(this)] {
                  if (self)
                      self->ForgetRecentPhotos();
              });
}

// Clears the whole preference store, not just the entry under savedImagesKey. A failed save is
// logged and the rest still runs, so the screen stops offering the photos either way.
void LandingController::ForgetRecentPhotos() {
    auto& preferences = engine()->GetService<engine::Preferences>();
    preferences.store().DeleteAll();
    // The recents list names no photo file now, and nothing else reads them.
    TextureStore::DeletePhotoFiles();
    if (engine::Status saved = preferences.Save(); !saved)
        engine::Log::Error("Preferences couldn't be saved: " + saved.ErrorMessage());
    ++recentsForgotten_;  // thumbnails still on their way are not shown
    ShowOptions(false);
    engine::Log::Info("Landing: the recent photos are forgotten");
}

// The about button is disabled from the press on. The paths on which the screen stays have to
// enable it again: a missing permission here and an empty pick in ImagePicked.
void LandingController::HandleSelectPhoto() {
    AudioController::StopAll(false);
    DisableButton(aboutButton.Get());
    platform::Permissions& permissions = CurrentPermissions();
    if (!permissions.HasPermission(platform::kReadExternalStorage))
        permissions.RequestPermission(platform::kReadExternalStorage, [](bool) {});
    // Asked again because the request above may have changed the answer; its callback is empty, so
    // this check alone decides.
    if (permissions.HasPermission(platform::kReadExternalStorage))
        engine()->GetService<platform::GalleryBridge>().OpenPicker();
    else
        EnableButton(aboutButton.Get());  // the screen stays, so its about button works
}

void LandingController::ImagePicked(const std::shared_ptr<engine::Texture>& img,
                                    const std::string&) {
    if (!img) {
        // A cancelled or failed pick leaves the screen as it was, about button included.
        EnableButton(aboutButton.Get());
        return;
    }
    // The store writes on a worker and logs a failure; the photo is good to play with at
    // once. The pruning waits for the list to name the new photo.
    TextureStore::WriteTextureToPrefs(
        *img, [](const engine::Status&) { MainModel::Instance().DeleteUnusedImage(); });
    OpenActivity(img);
}

// The flag takes what LoadInBackground returns, and further presses are ignored while it is true.
void LandingController::HandleSelectRecent(const std::string& path) {
    // One recent photo at a time: a second would replace the first under the opening screen.
    if (recentOnItsWay_)
        return;
    AudioController::StopAll(false);
    DisableButton(aboutButton.Get());
    // Decoded on the worker, so frames go on until the photo is a texture.
    recentOnItsWay_ =
        RecentPhotos::LoadInBackground(path, [self = engine::Handle<LandingController>(this)](
                                                 const std::shared_ptr<engine::Texture>& photo) {
            if (!self)
                return;
            // Cleared before the photo is looked at, so after a null photo another thumbnail can
            // be pressed.
            self->recentOnItsWay_ = false;
            if (photo)
                OpenActivity(photo);
        });
}

// Lists the methods that can be reached by name. ImagePicked and HandleSelectRecent are called
// from lambdas and need no entry.
const engine::MethodTable& LandingController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("HandleSelectPhoto", &LandingController::HandleSelectPhoto)
            .Add("OnHUDButton", &LandingController::OnHUDButton)
            .Add("ForgetRecentPhotos", &LandingController::ForgetRecentPhotos);
    return table;
}

// The base class visits its own references first. A new field that refers to a scene object
// belongs in this list too.
void LandingController::VisitReferences(engine::ReferenceVisitor& visitor) {
    ModuleControllerBase::VisitReferences(visitor);
    visitor(recentsContainer);
    visitor(recentThumbTemplate);
    visitor(options);
    visitor(aboutButton);
}

}  // namespace app
