#include "game/meta/SourceBase.h"

#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/SoundPrefs.h"

namespace salon {

void SourceBase::Start() {
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    source = GetComponent<engine::AudioSource>();
    SetIsMute(false);
    Volume();
    isMute();
}

void SourceBase::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void SourceBase::Apply() {
    if (!source) return;
    source->SetVolume(_Volume);
    source->SetMute(_isMute);
}

float SourceBase::Volume() {
    _Volume = SoundPrefs::ReadVolume(SoundPrefs::SoundVolume);
    Apply();
    return _Volume;
}

void SourceBase::SetVolume(float volume) {
    _Volume = volume;
    engine::PlayerPrefs::SetFloat(SoundPrefs::SoundVolume, _Volume);
    Apply();
}

bool SourceBase::isMute() {
    _isMute = SoundPrefs::ReadMute(SoundPrefs::SoundIsMute);
    Apply();
    return _isMute;
}

void SourceBase::SetIsMute(bool mute) {
    _isMute = mute;
    engine::PlayerPrefs::SetInt(SoundPrefs::SoundIsMute, mute ? 1 : 0);
    Apply();
}

void SourceBase::SetSourceVolum(float volume, bool mute) {
    SetVolume(volume);
    SetIsMute(mute);
}

void SourceBase::PlaySound(const Clip& clip) {
    if (source) source->PlayOneShot(clip);
}

void SourceBase::PlaySoundLoop(const Clip& clip) { PlaySound(clip); }

void SourceBase::StopSound(const Clip&) {
    if (source && source->isPlaying()) source->Stop();
}

void SourceBase::PlayEyePencilSound(bool isTrue) {
    if (!source) return;
    if (!isTrue) {
        source->Stop();
        return;
    }
    if (!source->isPlaying()) source->PlayOneShot(Meibi);
}

}  // namespace salon
