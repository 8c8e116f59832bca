/*
 * Turns a resource path or a loaded clip into a child object that plays it and reports its end.
 * PlayResource loads the clip and passes it to PlayClip, which creates the AudioResource; the
 * callback travels inside a wrapper that raises audioEnd first.
 */
#include "app/audio/AudioController.h"

#include "app/audio/AudioResource.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace app {

AudioController::Callback AudioController::RaiseEndThen(Callback callbackOnComplete) {
    return [callback = std::move(callbackOnComplete)] {
        audioEnd.Raise();
        if (callback)
            callback();
    };
}

engine::Handle<AudioResource> AudioController::PlayResource(std::string_view resourceURI,
                                                            Callback callbackOnComplete) {
    engine::AudioClipPtr clip =
        engine::Engine::Current()->GetService<engine::Resources>().LoadAudioClip(resourceURI);
    // Calling back here lets a waiting Sequence go on past a clip that is missing.
    if (!clip) {
        engine::Log::Warning("Clip not found: " + std::string(resourceURI));
        if (callbackOnComplete)
            callbackOnComplete();
        return {};
    }
    audioStart.Raise();
    return PlayClip(std::move(clip), RaiseEndThen(std::move(callbackOnComplete)));
}

engine::Handle<AudioResource> AudioController::PlayClip(engine::AudioClipPtr clip,
                                                        Callback callbackOnComplete) {
    if (!clip)
        return {};
    audioStart.Raise();
    engine::GameObject* object = engine::GameObject::Create(clip->Name(), &Instance().transform());
    auto* resource = object->AddComponent<AudioResource>();
    resource->PlayClip(std::move(clip), volume, RaiseEndThen(std::move(callbackOnComplete)));
    return resource;
}

void AudioController::StopAll(bool doCallback) {
    // Handles are gathered first because a callback may destroy other clips or start new ones:
    // destroyed ones are skipped, new ones play on.
    std::vector<engine::Handle<AudioResource>> playing;
    for (AudioResource* r : Instance().gameObject().GetComponentsInChildren<AudioResource>(true))
        playing.emplace_back(r);
    for (auto& resource : playing) {
        if (!resource)
            continue;
        if (doCallback) {
            resource->CompleteAndDestroy();
        } else {
            // Raised here because StopAndDestroy drops the action that would otherwise have raised
            // it.
            audioEnd.Raise();
            resource->StopAndDestroy();
        }
    }
}

}  // namespace app
