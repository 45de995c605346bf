#include "game/meta/MusicBase.h"

#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/SoundPrefs.h"

namespace salon {

void MusicBase::Start() {
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    source = GetComponent<engine::AudioSource>();
    SetIsMute(false);
    Volume();
    isMute();
}

void MusicBase::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void MusicBase::Apply() {
    if (!source) return;
    source->SetVolume(_Volume);
    source->SetMute(_isMute);
}

float MusicBase::Volume() {
    _Volume = SoundPrefs::ReadVolume(SoundPrefs::MusicVolume);
    Apply();
    return _Volume;
}

void MusicBase::SetVolume(float volume) {
    _Volume = volume;
    engine::PlayerPrefs::SetFloat(SoundPrefs::MusicVolume, _Volume);
    Apply();
}

bool MusicBase::isMute() {
    _isMute = SoundPrefs::ReadMute(SoundPrefs::MusicIsMute);
    Apply();
    return _isMute;
}

void MusicBase::SetIsMute(bool mute) {
    _isMute = mute;
    engine::PlayerPrefs::SetInt(SoundPrefs::MusicIsMute, mute ? 1 : 0);
    Apply();
}

void MusicBase::SetMusicVolum(float volume, bool mute) {
    SetVolume(volume);
    SetIsMute(mute);
}

void MusicBase::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->Play();
}

}  // namespace salon
