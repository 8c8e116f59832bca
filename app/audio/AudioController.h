#pragma once

#include <functional>
#include <string_view>

#include "app/util/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace app {

class AudioResource;

// Plays every voice-over and sound effect: each clip is an AudioResource under this
// controller's object, which calls back when the clip's length has passed. Class-wide.
class AudioController : public Singleton<AudioController> {
    ENGINE_COMPONENT(AudioController)

  public:
    using Callback = std::function<void()>;

    // Raised when a clip is about to play, and when one has finished or was stopped.
    static inline engine::Event<> audioStart;
    static inline engine::Event<> audioEnd;
    static inline float volume = 1.0f;

    // Loads the clip at a resource path and plays it. A missing clip logs "Clip not found: "
    // with the path, calls the callback at once and returns null.
    static engine::Handle<AudioResource> PlayResource(std::string_view resourceURI,
                                                      Callback callbackOnComplete = {});
    // Plays a loaded clip; null clip: returns null and never calls back.
    static engine::Handle<AudioResource> PlayClip(engine::AudioClipPtr clip,
                                                  Callback callbackOnComplete = {});
    // Ends every playing clip now: with doCallback each completes (audioEnd, then its
    // callback); without, audioEnd is raised for each and no callback runs.
    static void StopAll(bool doCallback);

  private:
    static Callback RaiseEndThen(Callback callbackOnComplete);
};

}  // namespace app
