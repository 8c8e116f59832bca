/*
 * Opens the privacy page from the about panel and tells the reader when that fails. A press goes
 * to the grown-up gate, whose callback calls OpenPrivacyPage. A failure is learnt either at once
 * from the result of OpenUrl or later from the poll in Update, and both ways end in
 * ShowLinkMessage.
 */
#include "app/shell/AboutScreen.h"

#include "app/shell/AppSettings.h"
#include "app/shell/GrownUpGate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

void AboutScreen::Awake() {
    if (AndroidLinks)
        AndroidLinks->SetActive(true);
    ShowLinkMessage(false);
}

void AboutScreen::OnEnable() {
    // A message left from an earlier visit must not greet the reader when the panel is shown
    // again.
    ShowLinkMessage(false);
}

void AboutScreen::Update() {
    // A browser that started and then failed reports from its own thread; seen here.
    if (browser.TakeLaterFailure())
        ShowLinkMessage(true);
}

void AboutScreen::OnHyperlinkButtonEventHandler() {
    GrownUpGate* gate = GrownUpGate::Instance.Get();
    if (!gate) {
        OpenPrivacyPage();
        return;
    }
    gate->Ask({"Open the privacy page?", "It opens in the web browser, outside photoplay."},
              [self = engine::Handle<AboutScreen>(this)] {
                  // The gate holds this callback while the grown-up decides, so the screen may be
                  // gone by the time it runs.
                  if (self)
                      self->OpenPrivacyPage();
              });
}

void AboutScreen::OpenPrivacyPage() {
    // Clears the result of the previous try, so a message seen after this belongs to the new one.
    ShowLinkMessage(false);
    // The browser logs why it failed; the grown-up reads that it did.
    if (!browser.OpenUrl(CurrentAppSettings().PrivacyUrl()))
        ShowLinkMessage(true);
}

void AboutScreen::ShowLinkMessage(bool shown) {
    // The text is optional: without it the screen works but failures go unseen.
    if (!m_linkMessage)
        return;
    m_linkMessage->text = shown ? kNoBrowserMessage : "";
    m_linkMessage->gameObject().SetActive(shown);
}

const engine::MethodTable& AboutScreen::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("OnHyperlinkButtonEventHandler", &AboutScreen::OnHyperlinkButtonEventHandler);
    return table;
}

void AboutScreen::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(backButton);
    visitor(AndroidLinks);
    visitor(m_linkMessage);
}

}  // namespace app
