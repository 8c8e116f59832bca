#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/browser/Browser.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace app {

// The about panel of the main scene: its back button (wired by the main controller), the
// group of links, and the privacy link that opens the privacy page in the browser once a
// grown-up has passed the gate. When no browser can open the page, the panel says so.
class AboutScreen : public engine::Component {
    ENGINE_COMPONENT(AboutScreen)

  public:
    static constexpr const char* kNoBrowserMessage = "No web browser could open the page";

    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::GameObject> AndroidLinks;
    // Shown under the privacy link when the page could not be opened.
    engine::Handle<engine::Text> m_linkMessage;
    // Tests give it a launcher that records instead of starting a browser.
    platform::Browser browser;

    // Asks the grown-up gate, then opens the privacy page (at once when there is no gate).
    void OnHyperlinkButtonEventHandler();
    // Opens the privacy page address of the run's settings.
    void OpenPrivacyPage();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void ShowLinkMessage(bool shown);
};

}  // namespace app
