/*
 * Keeps one channel's volume and mute switch in step between the members, the stored preferences
 * and the audio source. Setters write the preference and getters read it again; both end in Apply,
 * which pushes the two members to the source.
 */
#include "game/meta/StoredAudioChannel.h"

#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/SoundPrefs.h"

namespace salon {

void StoredAudioChannel::StartChannel() {
    engine::DontDestroyOnLoad(gameObject());
    source = GetComponent<engine::AudioSource>();
    // Stores 0 first, so that isMute() below reads the switch back as off.
    SetIsMute(false);
    Volume();
    isMute();
}

void StoredAudioChannel::Apply() {
    if (!source) return;
    source->SetVolume(_Volume);
    source->SetMute(_isMute);
}

float StoredAudioChannel::Volume() {
    _Volume = SoundPrefs::ReadVolume(volumeKey_);
    Apply();
    return _Volume;
}

void StoredAudioChannel::SetVolume(float volume) {
    _Volume = volume;
    engine::PlayerPrefs::SetFloat(volumeKey_, _Volume);
    Apply();
}

bool StoredAudioChannel::isMute() {
    _isMute = SoundPrefs::ReadMute(muteKey_);
    Apply();
    return _isMute;
}

void StoredAudioChannel::SetIsMute(bool mute) {
    _isMute = mute;
    engine::PlayerPrefs::SetInt(muteKey_, mute ? 1 : 0);
    Apply();
}

void StoredAudioChannel::SetVolumeAndMute(float volume, bool mute) {
    SetVolume(volume);
    SetIsMute(mute);
}

}  // namespace salon
