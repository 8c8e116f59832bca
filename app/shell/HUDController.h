#pragma once

#include <functional>
#include <string>

#include "app/shell/HUDElements.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// The heads-up bar of the main scene: each module says which elements show and which of its
// operations hears the home and menu buttons.
class HUDController : public engine::Component {
    ENGINE_COMPONENT(HUDController)

  public:
    using Callback = std::function<void(HUDElements)>;

    static inline engine::Handle<HUDController> Instance;

    engine::Handle<engine::GameObject> m_topBar;
    engine::Handle<engine::GameObject> m_activityLabel;
    engine::Handle<engine::GameObject> m_bottomMenu;
    engine::Handle<engine::Button> m_homeButton;
    engine::Handle<engine::Button> m_menuButton;

    // Shows exactly the requested elements; callback becomes the handler of presses.
    void ShowHUDElements(HUDElements elements, Callback callback = {});
    void HideButtons() { ShowHUDElements(HUDElements::NONE); }
    void setActivityLabel(const std::string& label);
    // Forgets the handler and keeps what shows (a module's cleanup).
    void DropCallback() { m_callback = nullptr; }

    void OnHomeButton();
    void OnMenuButton();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Awake() override;

  private:
    Callback m_callback;
};

}  // namespace app
