/*
 * Turns playing and settings into voice calls on a mixer held only weakly: a method locks it for
 * the length of the call and does without it when it is gone. voice_ is the voice of Play,
 * oneShots_ those of PlayOneShot. Voice ids mean something only to the mixer that gave them out,
 * so the voices are stopped before mixer_ is replaced.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioSource::AudioSource(std::weak_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

AudioSource::~AudioSource() {
    StopVoices();
}

// The voices change owner and sound on. The moved-from source must be left without ids, or its
// destructor would stop them.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : mixer_(std::move(other.mixer_)),
      clip_(std::move(other.clip_)),
      volume_(other.volume_),
      looping_(other.looping_),
      voice_(std::exchange(other.voice_, kNoVoice)),
      oneShots_(std::move(other.oneShots_)) {
    other.oneShots_.clear();
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other)
        return *this;
    // Must come before mixer_ is overwritten, while this source's old ids can still be stopped on
    // their own mixer.
    StopVoices();
    mixer_ = std::move(other.mixer_);
    clip_ = std::move(other.clip_);
    volume_ = other.volume_;
    looping_ = other.looping_;
    voice_ = std::exchange(other.voice_, kNoVoice);
    oneShots_ = std::move(other.oneShots_);
    other.oneShots_.clear();
    return *this;
}

void AudioSource::SetMixer(std::weak_ptr<Mixer> mixer) {
    // Setting the same mixer again keeps what plays; only a new mixer ends the old voices.
    const bool same = !mixer_.owner_before(mixer) && !mixer.owner_before(mixer_);
    // Two empty pointers also compare as the same, and so may an expired one; both go on to the
    // assignment, which then has no voices to cut off.
    if (same && !mixer_.expired())
        return;
    StopVoices();
    mixer_ = std::move(mixer);
}

void AudioSource::SetVolume(float volume) {
    // Kept even without a mixer, for the next Play. One-shots already sounding keep the volume
    // they started with.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto mixer = mixer_.lock())
        mixer->SetVoiceVolume(voice_, volume_);
}

void AudioSource::SetLoop(Looping looping) {
    looping_ = looping;
    if (auto mixer = mixer_.lock())
        mixer->SetVoiceLooping(voice_, looping_);
}

void AudioSource::Play() {
    auto mixer = mixer_.lock();
    if (!mixer || !clip_)
        return;
    // The old voice is stopped before its id is overwritten; afterwards nothing here could reach
    // it, and a looping one would go on.
    mixer->StopVoice(voice_);
    voice_ = mixer->StartVoice({clip_, volume_, looping_});
}

void AudioSource::Stop() {
    StopVoices();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    auto mixer = mixer_.lock();
    if (!mixer || !clip)
        return;
    // Ended ids are dropped at each new one-shot, so the list does not grow with every sound ever
    // played.
    ForgetEndedOneShots(*mixer);
    // A volume of 0.5 with a scale of 3 gives 1.5, which is cut to 1.
    const float volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    // kNoVoice is 0 and so counts as false: a voice that did not start is not remembered.
    if (const VoiceId voice = mixer->StartVoice({std::move(clip), volume, Looping::Once})) {
        oneShots_.push_back(voice);
    }
}

bool AudioSource::IsPlaying() const {
    auto mixer = mixer_.lock();
    if (!mixer)
        return false;
    if (mixer->IsVoicePlaying(voice_))
        return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](VoiceId voice) { return mixer->IsVoicePlaying(voice); });
}

double AudioSource::Time() const {
    auto mixer = mixer_.lock();
    return mixer ? mixer->VoiceTime(voice_) : 0.0;
}

void AudioSource::ForgetEndedOneShots(const Mixer& mixer) {
    std::erase_if(oneShots_, [&](VoiceId voice) { return !mixer.IsVoicePlaying(voice); });
}

void AudioSource::StopVoices() {
    if (auto mixer = mixer_.lock()) {
        mixer->StopVoice(voice_);
        for (const VoiceId voice : oneShots_)
            mixer->StopVoice(voice);
    }
    // The ids are forgotten even when the mixer is gone, so they cannot be used on the next one.
    voice_ = kNoVoice;
    oneShots_.clear();
}

}  // namespace engine
