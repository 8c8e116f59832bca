#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/browser/Browser.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// The about panel of the main scene: its back button (wired by the main controller), the
// group of links, and the privacy link that opens the privacy page in the browser.
class AboutScreen : public engine::Component {
    ENGINE_COMPONENT(AboutScreen)

  public:
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::GameObject> AndroidLinks;
    // Tests give it a launcher that records instead of starting a browser.
    platform::Browser browser;

    // Opens the privacy page address of the run's settings.
    void OnHyperlinkButtonEventHandler();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Awake() override;
};

}  // namespace app
