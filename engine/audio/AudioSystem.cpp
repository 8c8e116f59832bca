/*
 * Advances the mixer at each frame's end by that frame's delta time. The callback reads mixer_
 * afresh, so a replacement takes over from the next frame end.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      mixer_(std::make_shared<NullMixer>()),
      frameEnd_(engine.OnStage(FrameStage::FrameEnd,
                               [this] { mixer_->Advance(engine_.time().deltaTime); })) {}

void AudioSystem::SetMixer(std::shared_ptr<Mixer> mixer) {
    // Null becomes a new NullMixer, so mixer_ is never null and the frame callback needs no check.
    mixer_ = mixer ? std::move(mixer) : std::make_shared<NullMixer>();
}

}  // namespace engine
