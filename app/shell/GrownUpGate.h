#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace app {

// What a gate is asked for: a question that names what passing it does, and a line that says
// what follows (what is forgotten, which page opens).
struct GateRequest {
    std::string question;
    std::string details;
};

// A short task a toddler does not finish by chance, in front of whatever leaves the app or
// erases data: the star is pressed and held for holdSeconds while a ring of dots fills.
// Letting go early empties the ring; the back button closes the gate and nothing happens.
class GrownUpGate : public engine::Component {
    ENGINE_COMPONENT(GrownUpGate)

  public:
    static constexpr engine::Color kDotEmpty = engine::Color::FromBytes(214, 205, 192);
    static constexpr engine::Color kDotFull = engine::Color::FromBytes(77, 163, 255);

    static inline engine::Handle<GrownUpGate> Instance;

    // Shown while the gate is asked, hidden otherwise.
    engine::Handle<engine::GameObject> m_panel;
    engine::Handle<engine::Text> m_question;
    engine::Handle<engine::Text> m_details;
    // Its children carry the ring's dots, in the order they fill.
    engine::Handle<engine::RectTransform> m_ring;
    engine::Handle<engine::Button> m_backButton;
    float holdSeconds = 3.0f;

    // Shows the gate; onPassed runs once, after the star was held long enough. A request made
    // while the gate is open replaces the earlier one.
    void Ask(GateRequest request, std::function<void()> onPassed);
    // Hides the gate without passing it.
    void Close();
    bool IsOpen() const;
    // The star's press and release; the scene binds them.
    void OnHoldStarted();
    void OnHoldEnded();
    // How much of the hold is done, 0 to 1.
    float Progress() const;

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowProgress();
    void Pass();

    std::function<void()> onPassed_;
    float heldFor_ = 0.0f;
    bool holding_ = false;
};

}  // namespace app
