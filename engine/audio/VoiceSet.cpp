/*
 * Keeps the playing voices in a map keyed by id and moves their clip times forward. A voice exists
 * in the map exactly as long as it plays: Start adds it, and Stop or Advance erases it. Calls with
 * an id that has ended therefore do nothing or return a neutral value.
 */
#include "engine/audio/VoiceSet.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId VoiceSet::Start(VoiceStart start) {
    // A start without a clip uses up no id.
    if (!start.clip)
        return kNoVoice;
    // Ids only grow, so the map's key order is also the start order that ForEach promises.
    const VoiceId id = nextId_++;
    voices_.emplace(
        id, Voice{std::move(start.clip), std::clamp(start.volume, 0.0f, 1.0f), start.looping, 0.0});
    return id;
}

void VoiceSet::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void VoiceSet::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice))
        found->volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceSet::SetLooping(VoiceId voice, Looping looping) {
    if (Voice* found = Find(voice))
        found->looping = looping;
}

bool VoiceSet::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

double VoiceSet::Time(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->time : 0.0;
}

void VoiceSet::ForEach(const std::function<void(const Voice&)>& visit) const {
    for (const auto& [id, voice] : voices_)
        visit(voice);
}

void VoiceSet::Advance(double deltaSeconds) {
    if (deltaSeconds <= 0.0)
        return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const double length = voice.clip->Length();
        // Half a frame in seconds, about 0.0000113 at 44100 Hz.
        const double slack = 0.5 / voice.clip->SampleRate();
        voice.time += deltaSeconds;
        // Wrapping keeps the overshoot: at 1.9 of a 2.0 second clip, a step of 0.3 leads to 0.2. A
        // looping clip no longer than the slack ends instead, which also keeps fmod away from a
        // zero length.
        if (voice.looping == Looping::Loop && length > slack) {
            voice.time = std::fmod(voice.time, length);
            ++it;
        } else if (voice.time >= length - slack) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

VoiceSet::Voice* VoiceSet::Find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const VoiceSet::Voice* VoiceSet::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
