/*
 * Keeps two records per voice under one mutex: voices_ answers what plays and for how long, and
 * playbacks_ holds what the device thread needs to mix it. Changes from the game go to both, so
 * they stay in step. SDL calls Callback on its own thread, which mixes each playback into the
 * device's buffer and moves its cursor on.
 */
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <string>

namespace platform {

engine::Result<std::unique_ptr<SdlMixer>> SdlMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return engine::Error{std::string("audio: cannot start SDL audio: ") + SDL_GetError()};
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlMixer::Callback;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // The device may change the rate and channel count but not the sample format, so Callback can
    // treat the bytes as floats.
    mixer->device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (mixer->device_ == 0) {
        // The message is copied before the subsystem shuts down, which could change SDL's error
        // text.
        std::string error = std::string("audio: cannot open the audio device: ") + SDL_GetError();
        // Done here because the destructor quits audio only when a device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return engine::Error{std::move(error)};
    }
    // The device opens paused, so both values are set before the first callback can read them.
    mixer->rate_ = have.freq;
    mixer->channels_ = have.channels;
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

SdlMixer::~SdlMixer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

engine::VoiceId SdlMixer::StartVoice(engine::VoiceStart start) {
    std::lock_guard lock(mutex_);
    // Copied out first, because start is moved into voices_ below.
    const engine::AudioClipPtr clip = start.clip;
    const float volume = start.volume;
    const engine::Looping looping = start.looping;
    const engine::VoiceId id = voices_.Start(std::move(start));
    if (id != engine::kNoVoice)
        playbacks_[id] = {clip, std::clamp(volume, 0.0f, 1.0f), looping, {}};
    return id;
}

void SdlMixer::StopVoice(engine::VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.Stop(voice);
    playbacks_.erase(voice);
}

void SdlMixer::SetVoiceVolume(engine::VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    voices_.SetVolume(voice, volume);
    if (auto it = playbacks_.find(voice); it != playbacks_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SdlMixer::SetVoiceLooping(engine::VoiceId voice, engine::Looping looping) {
    std::lock_guard lock(mutex_);
    voices_.SetLooping(voice, looping);
    if (auto it = playbacks_.find(voice); it != playbacks_.end())
        it->second.looping = looping;
}

bool SdlMixer::IsVoicePlaying(engine::VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return voices_.IsPlaying(voice);
}

double SdlMixer::VoiceTime(engine::VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return voices_.Time(voice);
}

void SdlMixer::Advance(double deltaSeconds) {
    std::lock_guard lock(mutex_);
    voices_.Advance(deltaSeconds);
    // Game time alone ends a voice: its playback goes once voices_ no longer counts it as playing,
    // wherever its cursor stands.
    std::erase_if(playbacks_, [&](const auto& entry) { return !voices_.IsPlaying(entry.first); });
}

void SdlMixer::Callback(void* self, Uint8* stream, int bytes) {
    std::span<float> out(reinterpret_cast<float*>(stream),
                         static_cast<size_t>(bytes) / sizeof(float));
    // Gives silence when nothing plays.
    std::fill(out.begin(), out.end(), 0.0f);
    static_cast<SdlMixer*>(self)->Mix(out);
}

void SdlMixer::Mix(std::span<float> out) {
    std::lock_guard lock(mutex_);
    for (auto& [id, playback] : playbacks_) {
        playback.cursor = MixVoice(*playback.clip, playback.cursor, playback.volume,
                                   playback.looping, out, rate_, channels_);
    }
    // Voices share this buffer, so two samples of 0.7 and 0.6 can add up to 1.3, which is cut to
    // 1.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace platform
