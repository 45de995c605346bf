#pragma once
// The special-level scene's starter: it opens the mini-game the player chose
// (GameData::SpeclalLevelName) and keeps the resume record set while it
// plays, so a game that is closed mid-play opens the same mini-game again.
// A name the configuration lacks, or an entry whose template cannot be
// made, leads back to the make-over scene after a short notice.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace salon {

class SpecialManager : public engine::Component {
public:
    // Seconds the notice of a mini-game that cannot open stays up.
    static constexpr float kFallbackDelay = 1.5f;

    // Shown while a mini-game that cannot open leads back (optional).
    engine::Ref<engine::GameObject> fallbackNotice;
    FIELDS(fallbackNotice)

    void Start() override;

    // Whether the chosen mini-game is up.
    bool opened() const { return opened_; }

private:
    engine::IEnumerator BackToMakeOver();
    bool opened_ = false;
};

}  // namespace salon
