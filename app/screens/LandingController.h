#pragma once

#include <memory>
#include <string>

#include "app/screens/ComponentSubscription.h"
#include "app/shell/HUDElements.h"
#include "app/shell/ModuleControllerBase.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace app {

// The landing screen: a new photo from the gallery, or one of the three newest recent photos,
// becomes the active photo and opens the activity screen.
class LandingController : public ModuleControllerBase {
    ENGINE_COMPONENT(LandingController)

  public:
    // Parent of one thumbnail per recent photo.
    engine::Handle<engine::RectTransform> recentsContainer;
    // A RecentThumb with a raw image on it or a child; may be kept inactive in the scene,
    // copies are shown.
    engine::Handle<engine::GameObject> recentThumbTemplate;
    // The choices in sibling order; only the last one shows while there are no recent photos.
    engine::Handle<engine::RectTransform> options;
    engine::Handle<engine::Button> aboutButton;

    // The heads-up bar's menu button asks the grown-up gate whether to forget the recent
    // photos, then calls ForgetRecentPhotos.
    void OnHUDButton(HUDElements button);
    // Empties the preference store, deletes the stored photo files and hides the recents.
    void ForgetRecentPhotos();
    void HandleSelectPhoto();
    void HandleSelectRecent(const std::string& path);
    // The gallery bridge's answer; an empty image is a cancelled or failed pick.
    void ImagePicked(const std::shared_ptr<engine::Texture>& img, const std::string& path);

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // Asks for the thumbnails of the newest recent photos; each shows when it arrives.
    void RequestRecentThumbs();
    void ShowRecent(const std::string& path, const std::shared_ptr<engine::Texture>& photo);
    void MakeThumb(const std::string& path, const std::shared_ptr<engine::Texture>& photo);
    void ShowOptions(bool haveRecents);

    ComponentSubscription imagePicked_;
    int recentsForgotten_ = 0;
    bool recentOnItsWay_ = false;  // a chosen recent photo is being decoded
};

}  // namespace app
