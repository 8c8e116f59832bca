#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace app {

class Sequence;

// The contract of a screen module's controller: its first-frame code calls CheckForMainScene,
// PostStart runs once on its first update, and it owns at most one step sequence, cancelled
// when the module is cleaned up before its scene unloads.
class ModuleControllerBase : public engine::Component {
  public:
    // Cancels the module's sequence and stops the heads-up bar's buttons reaching it.
    virtual void CleanupModule();
    virtual void SetInteractable(bool val) { _isInteractable = val; }
    virtual void DeveloperSkip() {}

    bool Initialized() const { return _initialized; }

  protected:
    virtual void PostStart() {}
    void Update() override;

    // Registers this module with the main controller; without one, loads "MainScene" in
    // place of every scene, makes sure PostStart never runs and returns false.
    bool CheckForMainScene();
    // A fresh, empty sequence on a child "Sequencer" (the previous one is cancelled).
    Sequence& InitSequence();
    void CancelSequence();

    bool _isInteractable = false;
    engine::Handle<Sequence> m_sequence;

  private:
    bool _postStartCalled = false;
    bool _initialized = false;
};

}  // namespace app
