/*
 * Compares the engine clock with a deadline on each update, so an armed timer raises its event
 * once and then rests until armed again.
 */
#include "app/shell/InactivityDetection.h"

#include "engine/input/Input.h"

namespace app {

float InactivityDetection::Now() const {
    return static_cast<float>(engine()->time().time);
}

void InactivityDetection::StartTimer() {
    _running = true;
    _targetTime = Now() + inactivityDuration;
}

void InactivityDetection::Start() {
    Singleton<InactivityDetection>::Start();
    _running = false;
}

void InactivityDetection::Update() {
    if (!_running)
        return;
    const bool pressed = engine()->GetService<engine::Input>().GetButtonDown("Fire1");
    const float now = Now();
    if (pressed) {
        _targetTime = now + inactivityDuration;
        return;
    }
    if (now >= _targetTime) {
        // Cleared before the event is raised, so a listener that calls StartTimer leaves the timer
        // armed.
        _running = false;
        inactivityDetected.Raise();
    }
}

}  // namespace app
