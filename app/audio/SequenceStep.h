#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace app {

// A step of a Sequence. A bare step (or a null one) halts the sequence until it is told to
// go on.
struct SequenceStep {
    SequenceStep() = default;
    SequenceStep(const SequenceStep&) = default;
    SequenceStep& operator=(const SequenceStep&) = default;
    virtual ~SequenceStep() = default;
};

struct SequenceStep_Audio : SequenceStep {
    explicit SequenceStep_Audio(std::string audioURI_) : audioURI(std::move(audioURI_)) {}
    std::string audioURI;
};

struct SequenceStep_AudioClip : SequenceStep {
    explicit SequenceStep_AudioClip(engine::AudioClipPtr audioClip_)
        : audioClip(std::move(audioClip_)) {}
    engine::AudioClipPtr audioClip;
};

struct SequenceStep_Wait : SequenceStep {
    explicit SequenceStep_Wait(float duration_) : duration(duration_) {}
    float duration;
};

struct SequenceStep_Action : SequenceStep {
    SequenceStep_Action(std::function<void()> callback_, bool cont)
        : callback(std::move(callback_)), continueAfterCallback(cont) {}
    std::function<void()> callback;
    bool continueAfterCallback;
};

}  // namespace app
