#pragma once
// The sound effects, from a fixed set of named clips, on an object that
// survives scene loads. Like the music, the volume is stored and the mute
// switch is cleared at every start.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/meta/StoredAudioChannel.h"

namespace salon {

class SourceBase : public StoredAudioChannel {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static inline engine::Ref<SourceBase> instance;

    SourceBase();

    Clip Winner, Shock, Sikaimianmo, Meibi, Tumomianbu, brush, Eyelash, talcumPowder, jigao, TearOffTheMask, Lipstick,
        FacialMask, AcneSquirting, eyebrowPencil, Shaver;
    FIELDS(Winner, Shock, Sikaimianmo, Meibi, Tumomianbu, brush, Eyelash, talcumPowder, jigao, TearOffTheMask,
           Lipstick, FacialMask, AcneSquirting, eyebrowPencil, Shaver)

    void Start() override;
    void OnDestroy() override;

    void SetSourceVolum(float volume, bool mute);

    // Plays `clip` once on top of whatever plays.
    void PlaySound(const Clip& clip);
    // The same single play (the effects never loop).
    void PlaySoundLoop(const Clip& clip);
    // Stops every effect that is playing, whichever clip is named.
    void StopSound(const Clip& clip);
    // false stops the effects; true plays the eyebrow pencil once unless
    // something is already playing.
    void PlayEyePencilSound(bool isTrue);
};

}  // namespace salon
