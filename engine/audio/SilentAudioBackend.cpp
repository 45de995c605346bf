/*
 * Keeps track of sounds without playing them, on a clock that Advance moves. Play adds to a log of
 * what was played and, for a sound that lasts, to a list of live voices, which the other methods
 * read or change. A voice lives until Stop removes it or, unless it loops, its time is used up.
 */
#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
uint64_t NextBackendGeneration() {
    // The first backend gets 1, so a stored 0 matches no backend.
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

AudioBackend::AudioBackend() : generation_(NextBackendGeneration()) {}

int64_t SilentAudioBackend::Play(AudioClip& clip, float volume, bool loop) {
    int64_t id = nextId_++;
    played_.push_back({clip.name, volume, loop, clock_});
    // A clip without length still counts as played but is over at once.
    if (clip.length() > 0.0f || loop) voices_.push_back({id, clip.name, clip.length(), volume, loop});
    return id;
}

void SilentAudioBackend::Stop(int64_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioBackend::SetVolume(int64_t voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = volume;
}

bool SilentAudioBackend::IsPlaying(int64_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

// A 2 second clip is gone after four steps of 0.5, as exactly 0 left counts as over.
void SilentAudioBackend::Advance(float seconds) {
    clock_ += seconds;
    for (Voice& v : voices_)
        if (!v.loop) v.remaining -= seconds;
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= 0.0f; });
}

// Counts from the log, so sounds that have ended still count.
int SilentAudioBackend::PlayCount(const std::string& clipName) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.clip == clipName; }));
}

std::vector<std::string> SilentAudioBackend::Playing() const {
    std::vector<std::string> out;
    for (const Voice& v : voices_) out.push_back(v.clip);
    return out;
}

// 0 is also the answer for a voice that has ended.
float SilentAudioBackend::VolumeOf(int64_t voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return v.volume;
    return 0.0f;
}

}  // namespace engine
