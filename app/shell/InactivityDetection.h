#pragma once

#include "app/util/Singleton.h"
#include "engine/core/Event.h"

namespace app {

// One idle timer: armed by StartTimer, pushed back by every new press ("Fire1" going down),
// and raising inactivityDetected once when its deadline passes without a press.
class InactivityDetection : public Singleton<InactivityDetection> {
    ENGINE_COMPONENT(InactivityDetection)

  public:
    engine::Event<> inactivityDetected;
    float inactivityDuration = 0.0f;

    void StartTimer();
    void StopTimer() { _running = false; }
    bool Running() const { return _running; }
    float TargetTime() const { return _targetTime; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float Now() const;

    float _targetTime = 0.0f;
    bool _running = false;
};

}  // namespace app
