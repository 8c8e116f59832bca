#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSourceComponent;
}

namespace app {

// One playing clip on its own scene object: plays once, waits the clip's length, then calls
// back and destroys its object. The object's audio source is added with the component.
class AudioResource : public engine::Component {
    ENGINE_COMPONENT(AudioResource)

  public:
    std::function<void()> action;
    float timeOut = 0.0f;

    void PlayClip(engine::AudioClipPtr clip, float volume,
                  std::function<void()> callbackOnComplete);
    // Calls the completion callback (once) and destroys the object at the end of the frame.
    void CompleteAndDestroy();
    // The clip plays on and its object goes at the end, with no call.
    void RemoveCallback() { action = nullptr; }
    // Silences the clip now and cancels its end-of-clip wait; the object goes at the end of
    // the frame without any call.
    void StopAndDestroy();

  protected:
    void Awake() override;

  private:
    engine::Task WaitForEndOfClip();
    engine::AudioSourceComponent* Source() const;
};

}  // namespace app
