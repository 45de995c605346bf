#pragma once
// One of the game's two sound channels (the music, the effects) on an object
// that survives scene loads. Its volume and mute switch are stored under the
// channel's own preference keys and applied to the object's audio source;
// the mute switch is cleared at every start, so each start begins with
// sound on.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace salon {

class StoredAudioChannel : public engine::Component {
public:
    float _Volume = 1.0f;
    bool _isMute = false;
    engine::Ref<engine::AudioSource> source;

    // Reads the stored volume, applies it and answers it.
    float Volume();
    void SetVolume(float volume);
    // Reads the stored mute switch, applies it and answers it.
    bool isMute();
    void SetIsMute(bool mute);

protected:
    StoredAudioChannel(const char* volumeKey, const char* muteKey) : volumeKey_(volumeKey), muteKey_(muteKey) {}

    // Keeps the object across scene loads, takes its audio source and
    // applies the stored volume with the mute switch cleared.
    void StartChannel();
    void SetVolumeAndMute(float volume, bool mute);

private:
    void Apply();

    const char* volumeKey_;
    const char* muteKey_;
};

}  // namespace salon
