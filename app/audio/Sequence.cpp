/*
 * Builds a list of steps and runs them in order. StartSequence calls NextStep, whose loop hands
 * steps to RunStep until one has to wait; a clip's callback, the end of a delay or
 * ContinueAfterWait then calls NextStep again. NextStep does nothing while _isPlaying is false, so
 * calls after Cancel or the last step have no effect.
 */
#include "app/audio/Sequence.h"

#include "app/audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace app {

namespace {

constexpr const char* kWaitTask = "WaitForDelay";
constexpr const char* kNullClip = "NULL AUDIO CLIP Added";

std::string ClipText(const engine::AudioClipPtr& clip) {
    return clip ? clip->Name() : std::string(kNullClip);
}

}  // namespace

void Sequence::Debug(const std::string& line) const {
    if (DoDebug)
        engine::Log::Info(line);
}

// The index -1 lets NextStep's increment land on step 0. As _isPlaying is not touched, an action
// that clears and refills a running list goes on with its first new step.
void Sequence::ClearSequence() {
    steps.clear();
    _stepIndex = -1;
}

void Sequence::AddStep(std::shared_ptr<SequenceStep> step) {
    steps.push_back(std::move(step));
}

void Sequence::AddAudioStep(const std::string& uri) {
    Debug("AddAudioStep: " + uri);
    steps.push_back(std::make_shared<SequenceStep_Audio>(uri));
}

void Sequence::AddAudioStep(engine::AudioClipPtr clip) {
    Debug("AddAudioStep: " + ClipText(clip));
    // PlayClip never calls back for a null clip, so such a step would hold the sequence.
    if (clip)
        steps.push_back(std::make_shared<SequenceStep_AudioClip>(std::move(clip)));
}

void Sequence::AddWaitStep(float duration) {
    Debug("AddWaitStep: " + engine::FloatText(duration));
    steps.push_back(std::make_shared<SequenceStep_Wait>(duration));
}

void Sequence::AddActionStep(std::function<void()> callback, engine::CallSite caller) {
    Debug("AddActionStep: " + caller.Text());
    steps.push_back(std::make_shared<SequenceStep_Action>(std::move(callback), true));
}

void Sequence::AddActionStepAndWait(std::function<void()> callback, engine::CallSite caller) {
    Debug("AddActionStep: " + caller.Text());
    steps.push_back(std::make_shared<SequenceStep_Action>(std::move(callback), false));
}

void Sequence::StartSequence() {
    _stepIndex = -1;
    _isPlaying = true;
    NextStep();
}

// The sequence may be destroyed while a clip plays; the handle is then null and the callback does
// nothing.
std::function<void()> Sequence::NextStepCallback() {
    return [self = engine::Handle<Sequence>(this)] {
        if (self)
            self->NextStep();
    };
}

void Sequence::NextStep() {
    // A loop keeps a run of continuing actions from nesting calls. With action, action, wait, one
    // call runs steps 0 and 1, starts the wait at 2 and returns.
    while (_isPlaying) {
        ++_stepIndex;
        if (_stepIndex >= static_cast<int>(steps.size())) {
            _isPlaying = false;
            return;
        }
        // Held by value: an action may change the list while it runs.
        std::shared_ptr<SequenceStep> step = steps[static_cast<std::size_t>(_stepIndex)];
        if (!RunStep(step.get()))
            return;
    }
}

bool Sequence::RunStep(const SequenceStep* step) {
    if (!step)
        return false;
    if (auto* audio = dynamic_cast<const SequenceStep_Audio*>(step)) {
        Debug("PlayAudio: " + audio->audioURI);
        // A missing clip calls back at once, so NextStep has already moved on inside this call;
        // the false result then ends the outer loop, which would otherwise advance a second time.
        AudioController::PlayResource(audio->audioURI, NextStepCallback());
        return false;
    }
    if (auto* clip = dynamic_cast<const SequenceStep_AudioClip*>(step)) {
        Debug("PlayAudio: " + ClipText(clip->audioClip));
        AudioController::PlayClip(clip->audioClip, NextStepCallback());
        return false;
    }
    if (auto* wait = dynamic_cast<const SequenceStep_Wait*>(step)) {
        StartCoroutine(kWaitTask, WaitForDelay(wait->duration));
        return false;
    }
    if (auto* action = dynamic_cast<const SequenceStep_Action*>(step)) {
        const bool goOn = action->continueAfterCallback;
        if (action->callback)
            action->callback();
        return goOn;
    }
    return false;
}

engine::Task Sequence::WaitForDelay(float duration) {
    Debug("WaitForDelay: " + engine::FloatText(duration));
    co_await engine::WaitForSeconds{duration};
    NextStep();
}

void Sequence::Cancel() {
    if (!_isPlaying)
        return;
    // Both sources of a later NextStep are ended here: the delay, and the clip callbacks, which
    // StopAll(false) drops.
    StopCoroutine(kWaitTask);
    AudioController::StopAll(false);
    _isPlaying = false;
}

}  // namespace app
