#pragma once
// The background music, on an object that survives scene loads. Its volume
// is stored; its mute switch is cleared at every start, so each start begins
// with music on.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace salon {

class MusicBase : public engine::Component {
public:
    static inline engine::Ref<MusicBase> instance;

    float _Volume = 1.0f;
    bool _isMute = false;
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> GameBgm;
    std::shared_ptr<engine::AudioClip> HappyBgm;
    FIELDS(GameBgm, HappyBgm)

    void Start() override;
    void OnDestroy() override;

    // Reads the stored volume, applies it and answers it.
    float Volume();
    void SetVolume(float volume);
    // Reads the stored mute switch, applies it and answers it.
    bool isMute();
    void SetIsMute(bool mute);
    void SetMusicVolum(float volume, bool mute);
    // Stops what plays and plays `clip` instead.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

private:
    void Apply();
};

}  // namespace salon
