/*
 * Registers itself as the shared music player at start and swaps the clip on its one audio source.
 */
#include "game/meta/MusicBase.h"

#include "game/meta/SoundPrefs.h"

namespace salon {

MusicBase::MusicBase() : StoredAudioChannel(SoundPrefs::MusicVolume, SoundPrefs::MusicIsMute) {}

void MusicBase::Start() {
    instance = this;
    StartChannel();
}

void MusicBase::OnDestroy() {
    // Clears the shared reference only if it still points here, so a player that registered later
    // stays reachable.
    if (instance.get() == this) instance.reset();
}

void MusicBase::SetMusicVolum(float volume, bool mute) { SetVolumeAndMute(volume, mute); }

void MusicBase::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->Play();
}

}  // namespace salon
