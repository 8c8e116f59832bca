#pragma once

#include <memory>

#include "app/shell/HUDElements.h"
#include "app/shell/ModuleControllerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace app {

// The topic screen: the active photo on show, and a choice of sticker category before the
// activity screen opens. No app mode leads here; a scene that carries it is loaded as a module.
class TopicController : public ModuleControllerBase {
    ENGINE_COMPONENT(TopicController)

  public:
    // Not played by this screen.
    engine::AudioClipPtr voClip;
    engine::Handle<engine::RawImage> userImage;

    // The heads-up bar's home button goes back to the landing screen.
    void OnHUDButton(HUDElements button);
    // topic is an ActivityCategory number, 1 to 4.
    void HandleSelectTopic(int topic);

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Start() override;

  private:
    // The photo fills the element without being squashed; the middle of it shows.
    static void ShowPhoto(engine::RawImage& image, const std::shared_ptr<engine::Texture>& photo);
};

}  // namespace app
