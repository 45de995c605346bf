#pragma once
// The background music, on an object that survives scene loads. Its volume
// is stored; its mute switch is cleared at every start, so each start begins
// with music on.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/meta/StoredAudioChannel.h"

namespace salon {

class MusicBase : public StoredAudioChannel {
public:
    static inline engine::Ref<MusicBase> instance;

    MusicBase();

    std::shared_ptr<engine::AudioClip> GameBgm;
    std::shared_ptr<engine::AudioClip> HappyBgm;
    FIELDS(GameBgm, HappyBgm)

    void Start() override;
    void OnDestroy() override;

    void SetMusicVolum(float volume, bool mute);
    // Stops what plays and plays `clip` instead.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace salon
