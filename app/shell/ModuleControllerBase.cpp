/*
 * Links a screen module to the main controller by registering it as the active one, and on cleanup
 * ends what the module left behind: its step sequence and its handler on the heads-up bar.
 */
#include "app/shell/ModuleControllerBase.h"

#include "app/audio/Sequence.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace app {

void ModuleControllerBase::Update() {
    if (!_postStartCalled) {
        PostStart();
        _postStartCalled = true;
    }
}

bool ModuleControllerBase::CheckForMainScene() {
    if (!MainController::Instance) {
        _postStartCalled = true;
        CleanupModule();
        engine()->scenes().LoadScene("MainScene");
        return false;
    }
    MainController::Instance->SetActiveModule(this);
    _initialized = true;
    return true;
}

void ModuleControllerBase::CleanupModule() {
    // Set only by a successful registration, so cleaning up a module that never registered leaves
    // the bar's handler alone.
    if (!_initialized)
        return;
    CancelSequence();
    if (HUDController::Instance)
        HUDController::Instance->DropCallback();
}

Sequence& ModuleControllerBase::InitSequence() {
    // m_sequence holds a single handle, so without this the old sequence would run on with nothing
    // here able to cancel it.
    CancelSequence();
    engine::GameObject* object = engine::GameObject::Create("Sequencer", &transform());
    Sequence* sequence = object->AddComponent<Sequence>();
    m_sequence = sequence;
    return *sequence;
}

void ModuleControllerBase::CancelSequence() {
    if (Sequence* sequence = m_sequence.Get()) {
        sequence->Cancel();
        engine()->Destroy(&sequence->gameObject());
    }
    m_sequence.Reset();
}

}  // namespace app
