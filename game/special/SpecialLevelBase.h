#pragma once
// The component every mini-game's level object carries. It registers the
// level's end signal with the run-wide manager, switches the special-level
// screens to play when the level shows, and when the mini-game signals its
// end it hands the result screen what leaving it must do: the mini-game's
// own stage advance, then the way back to the make-over scene.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace salon {

class SpecialLevelBase : public engine::Component {
public:
    // A mini-game's stage advance, run when the player leaves the result screen.
    std::function<void()> LevelCallBack;
    // The flag passed with the last end signal.
    bool _finish = false;
    // Set by a mini-game whose skip-by-video ends its current stage through
    // its own NextLevel; the skip button calls it when set, else GameOver(true).
    std::function<void()> SkipStage;
    FIELDS(_finish)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddAction(std::function<void()> action);
    // Registered as SpecialLevelManager::instance->GameOver; starts the end routine.
    void GameOverCallBack(bool finish);
    // Handed to the result screen: the stage advance, then the make-over scene.
    void FinishCallBack();

    // The level of the scene that plays now, if any (the last active one).
    static SpecialLevelBase* Current();

private:
    engine::IEnumerator EndRoutine(bool finish);
    bool finishing_ = false;
};

// Lets the skip button of `game`'s level end the current stage through the
// game's own NextLevel (while the game lives), so its stage counter moves on.
template <class Game>
void SkipThroughNextLevel(Game& game) {
    SpecialLevelBase* base = game.template GetComponent<SpecialLevelBase>();
    if (!base) return;
    engine::Ref<Game> self(&game);
    base->SkipStage = [self] {
        if (Game* g = self.get()) g->NextLevel();
    };
}

// Ends `game`'s stage, won: `advance` (the game's stage counter moving on)
// runs when the player leaves the result screen, and the run-wide manager
// hears of the end.
void EndStageWon(engine::Component& game, std::function<void()> advance);

void RegisterSpecialLevelBaseTypes();

}  // namespace salon
