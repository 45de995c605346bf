/*
 * Plays a clip on one main voice, which Play restarts, and overlapping one-shots, each kept as a
 * voice id with its volume scale. Calls that touch the back end first drop ids from a replaced
 * one, since an id means something only to the back end that issued it. Stopping, disabling and
 * destroying end both kinds of voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Voice ids are left out, so destroying a copy does not stop the original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), volume_(o.volume_), mute_(o.mute_) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Fields(FieldVisitor& v) {
    Visit(v, "clip", clip);
    Visit(v, "loop", loop);
    Visit(v, "playOnAwake", playOnAwake);
    Visit(v, "volume", volume_);
    Visit(v, "mute", mute_);
}

float AudioSource::Effective(float scale) const {
    if (mute_) return 0.0f;
    // Clamped here too because Fields exposes volume_ without going through SetVolume.
    return std::clamp(volume_, 0.0f, 1.0f) * scale * AudioListener::volume;
}

// Voices of a back end that has since been replaced mean nothing.
void AudioSource::ForgetStaleVoices() const {
    uint64_t now = Audio::backend().generation();
    if (backendGeneration_ == now) return;
    backendGeneration_ = now;
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::ApplyVolume() {
    ForgetStaleVoices();
    AudioBackend& b = Audio::backend();
    if (main_) b.SetVolume(main_, Effective(1.0f));
    for (const Voice& v : oneShots_) b.SetVolume(v.id, Effective(v.scale));
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool m) {
    // Voices keep running at volume 0, so unmuting does not restart them.
    mute_ = m;
    ApplyVolume();
}

void AudioSource::Play() {
    ForgetStaleVoices();
    AudioBackend& b = Audio::backend();
    // Comes before the clip check, so Play without a clip still ends the old main voice.
    if (main_) b.Stop(main_);
    main_ = 0;
    if (!clip) return;
    main_ = b.Play(*clip, Effective(1.0f), loop);
}

void AudioSource::Stop() {
    ForgetStaleVoices();
    AudioBackend& b = Audio::backend();
    if (main_) b.Stop(main_);
    main_ = 0;
    for (const Voice& v : oneShots_) b.Stop(v.id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    ForgetStaleVoices();
    AudioBackend& b = Audio::backend();
    // Finished one-shots are dropped here, so the list does not grow with every sound played.
    std::erase_if(oneShots_, [&](const Voice& v) { return !b.IsPlaying(v.id); });
    int64_t id = b.Play(*oneShot, Effective(volumeScale), false);
    if (id) oneShots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    ForgetStaleVoices();
    AudioBackend& b = Audio::backend();
    if (main_ && b.IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return b.IsPlaying(v.id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
