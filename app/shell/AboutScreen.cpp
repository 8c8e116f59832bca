#include "app/shell/AboutScreen.h"

#include "app/shell/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"

namespace app {

void AboutScreen::Awake() {
    if (AndroidLinks)
        AndroidLinks->SetActive(true);
}

void AboutScreen::OnHyperlinkButtonEventHandler() {
    // Failures are logged by the browser; the panel stays as it is.
    (void)browser.OpenUrl(CurrentAppSettings().PrivacyUrl());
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
}

}  // namespace app
