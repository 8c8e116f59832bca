#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/SequenceStep.h"
#include "engine/core/CallSite.h"
#include "engine/core/Component.h"

namespace app {

// Plays its steps one after another: clips through the audio controller (the next step
// starts when a clip completes), waits of game seconds, and actions that either continue at
// once or hold until ContinueAfterWait.
class Sequence : public engine::Component {
    ENGINE_COMPONENT(Sequence)

  public:
    bool DoDebug = false;
    std::vector<std::shared_ptr<SequenceStep>> steps;

    bool IsPlaying() const { return _isPlaying; }

    void ClearSequence();
    void AddStep(std::shared_ptr<SequenceStep> step);
    void AddAudioStep(const std::string& uri);
    // A null clip adds no step.
    void AddAudioStep(engine::AudioClipPtr clip);
    void AddWaitStep(float duration);
    void AddActionStep(std::function<void()> callback,
                       engine::CallSite caller = engine::CallSite::Here());
    void AddActionStepAndWait(std::function<void()> callback,
                              engine::CallSite caller = engine::CallSite::Here());

    void StartSequence();
    // Moves on to the next step; releases a held action step.
    void ContinueAfterWait() { NextStep(); }
    // Stops the wait and every clip of the audio controller, if playing.
    void Cancel();

  private:
    void NextStep();
    // Runs one step; true when the sequence goes straight on to the next.
    bool RunStep(const SequenceStep* step);
    engine::Task WaitForDelay(float duration);
    void Debug(const std::string& line) const;
    std::function<void()> NextStepCallback();

    int _stepIndex = 0;
    bool _isPlaying = false;
};

}  // namespace app
