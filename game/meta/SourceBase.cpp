/*
 * Plays the sound effects through the one source of the channel base, so a stop acts on that
 * source and not on a single clip.
 */
#include "game/meta/SourceBase.h"

#include "game/meta/SoundPrefs.h"

namespace salon {

SourceBase::SourceBase() : StoredAudioChannel(SoundPrefs::SoundVolume, SoundPrefs::SoundIsMute) {}

void SourceBase::Start() {
    instance = this;
    StartChannel();
}

void SourceBase::OnDestroy() {
    // Only the current holder clears the reference, so destroying an older object leaves a newer
    // one reachable.
    if (instance.get() == this) instance.reset();
}

void SourceBase::SetSourceVolum(float volume, bool mute) { SetVolumeAndMute(volume, mute); }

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
