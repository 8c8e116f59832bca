/*
 * Shows the bar and menu elements the current screen asks for and passes button presses on to that
 * screen. ShowHUDElements sets the elements and the callback together, and the two press handlers
 * call whatever callback was set last. The controller itself decides nothing about where a press
 * leads.
 */
#include "app/shell/HUDController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

// Covers the presses the button hears, without keeping the controller alive.
void Listen(engine::Button* button, HUDController& hud, void (HUDController::*press)()) {
    // A scene may leave a button out; it then simply has no listener.
    if (!button)
        return;
    button->onClick.AddListener([target = engine::Handle<HUDController>(&hud), press] {
        if (target)
            (target.Get()->*press)();
    });
}

}  // namespace

void HUDController::Awake() {
    Instance = this;
    Listen(m_homeButton.Get(), *this, &HUDController::OnHomeButton);
    Listen(m_menuButton.Get(), *this, &HUDController::OnMenuButton);
    // Everything stays hidden until a screen asks for its elements.
    ShowHUDElements(HUDElements::NONE);
}

void HUDController::ShowHUDElements(HUDElements elements, Callback callback) {
    // Each call replaces the whole state: elements not named are hidden, and the previous screen's
    // callback is dropped even if the new one is empty.
    m_callback = std::move(callback);
    const HUDElements barContent =
        HUDElements::MENU | HUDElements::HOME | HUDElements::ACTIVITY_LABEL;
    // The bar follows its content, so asking for HOME alone is enough to show it.
    SetShown(m_topBar.Get(), HasAny(elements, barContent));
    SetShown(m_homeButton.Get(), HasAny(elements, HUDElements::HOME));
    SetShown(m_menuButton.Get(), HasAny(elements, HUDElements::MENU));
    SetShown(m_activityLabel.Get(), HasAny(elements, HUDElements::ACTIVITY_LABEL));
    SetShown(m_bottomMenu.Get(), HasAny(elements, HUDElements::BOTTOM_MENU));
}

void HUDController::setActivityLabel(const std::string& label) {
    if (!m_activityLabel)
        return;
    if (auto* text = m_activityLabel->GetComponentInChildren<engine::Text>(true))
        text->text = label;
}

void HUDController::OnHomeButton() {
    // With no callback set, a press is ignored.
    if (m_callback)
        m_callback(HUDElements::HOME);
}

void HUDController::OnMenuButton() {
    if (m_callback)
        m_callback(HUDElements::MENU);
}

const engine::MethodTable& HUDController::Methods() const {
    // Built on the first call and shared by all instances, on top of the base component's table.
    static const engine::MethodTable table = engine::MethodTable(&Component::Methods())
                                                 .Add("OnHomeButton", &HUDController::OnHomeButton)
                                                 .Add("OnMenuButton", &HUDController::OnMenuButton);
    return table;
}

void HUDController::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(m_topBar);
    visitor(m_activityLabel);
    visitor(m_bottomMenu);
    visitor(m_homeButton);
    visitor(m_menuButton);
}

}  // namespace app
