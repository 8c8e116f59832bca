/*
 * Puts the active photo on show and turns a picked topic into the current category before another
 * scene loads. Start hands the shared bar a callback, and presses come back through it to
 * OnHUDButton. Both OnHUDButton and HandleSelectTopic leave the screen through the main
 * controller, and load nothing when there is none.
 */
#include "app/screens/TopicController.h"

#include "app/screens/PhotoCrop.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace app {

void TopicController::Start() {
    // When this check fails, neither the bar nor the photo is touched.
    if (!CheckForMainScene())
        return;
    if (HUDController::Instance) {
        HUDController::Instance->ShowHUDElements(
            HUDElements::TOP_BAR | HUDElements::MENU | HUDElements::HOME,
            [self = engine::Handle<TopicController>(this)](HUDElements button) {
                // The bar keeps the callback until its elements are next set, which can be after
                // this screen is gone, hence the handle and this test.
                if (self)
                    self->OnHUDButton(button);
            });
    }
    if (userImage)
        ShowPhoto(*userImage, MainModel::Instance().ActivePhoto());
}

void TopicController::ShowPhoto(engine::RawImage& image,
                                const std::shared_ptr<engine::Texture>& photo) {
    image.texture = photo;
    auto* rect = image.GetComponent<engine::RectTransform>();
    // The crop depends on the shape of both photo and element. Without a photo the texture is
    // cleared and uvRect stays as it was.
    if (photo && rect)
        image.uvRect = CentreCrop(photo->width(), photo->height(), rect->rect().Size());
}

void TopicController::OnHUDButton(HUDElements button) {
    if (button == HUDElements::HOME && MainController::Instance)
        MainController::Instance->LoadSceneForMode(AppMode::LANDING);
}

void TopicController::HandleSelectTopic(int topic) {
    // Set before the load is requested, so the activity scene can find the new category already in
    // the model.
    MainModel::Instance().SetCurrentCategory(static_cast<ActivityCategory>(topic));
    if (MainController::Instance)
        MainController::Instance->LoadSceneForMode(AppMode::ACTIVITY);
}

const engine::MethodTable& TopicController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("HandleSelectTopic", &TopicController::HandleSelectTopic)
            .Add("OnHUDButton", &TopicController::OnHUDButton);
    return table;
}

void TopicController::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(userImage);
}

}  // namespace app
