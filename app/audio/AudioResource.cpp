/*
 * Plays a clip and times its end by the clip's length, not by asking the source. PlayClip stores
 * the callback and starts the wait, which leads to CompleteAndDestroy; StopAndDestroy ends both
 * without a call.
 */
#include "app/audio/AudioResource.h"

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"

namespace app {

namespace {
constexpr const char* kWaitTask = "WaitForEndOfClip";
}

void AudioResource::Awake() {
    if (!GetComponent<engine::AudioSourceComponent>())
        gameObject().AddComponent<engine::AudioSourceComponent>();
}

engine::AudioSourceComponent* AudioResource::Source() const {
    return GetComponent<engine::AudioSourceComponent>();
}

void AudioResource::PlayClip(engine::AudioClipPtr clip, float volume,
                             std::function<void()> callbackOnComplete) {
    action = std::move(callbackOnComplete);
    // Read before the clip is moved into the source; a null clip gives a wait of 0 seconds.
    timeOut = clip ? static_cast<float>(clip->Length()) : 0.0f;
    if (engine::AudioSourceComponent* source = Source()) {
        source->SetVolume(volume);
        source->SetClip(std::move(clip));
        source->Play();
    }
    StartCoroutine(kWaitTask, WaitForEndOfClip());
}

engine::Task AudioResource::WaitForEndOfClip() {
    co_await engine::WaitForSeconds{timeOut};
    CompleteAndDestroy();
}

void AudioResource::CompleteAndDestroy() {
    // Ends the wait, so a completion forced early by StopAll is not followed by a second.
    StopCoroutine(kWaitTask);
    // The callback may destroy this object, so the handle is checked before members are used
    // again. The action is emptied before it is called, so a nested completion cannot repeat it.
    engine::Handle<AudioResource> self(this);
    if (auto callback = std::exchange(action, nullptr))
        callback();
    if (!self)
        return;
    if (engine::Engine* e = engine())
        e->Destroy(&gameObject());
}

void AudioResource::StopAndDestroy() {
    action = nullptr;
    StopCoroutine(kWaitTask);
    if (engine::AudioSourceComponent* source = Source())
        source->Stop();
    if (engine::Engine* e = engine())
        e->Destroy(&gameObject());
}

}  // namespace app
