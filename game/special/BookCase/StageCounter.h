#pragma once
// The stage counters of the mini-games with stages of their own (a stored
// stage id, 1 to the number of stages): which stage to show, and the step to
// the next one when the player leaves the result screen.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace salon {

// The index into `stageIds` of the stage to play for the stored id `wanted`:
// the first stage with that id. A stored id that no stage has (a damaged or
// out-of-date preference) plays the first stage instead, with a log line;
// -1 only when there are no stages at all.
int ChooseStage(const std::vector<int>& stageIds, int wanted, const std::string& game, const std::string& key);

// Stored id + 1, back to 1 after the last of `stageCount` stages (or when the
// stored id is out of range).
void AdvanceStage(const std::string& key, int stageCount);

// Shows the one of `stages` that ChooseStage picks for the stored id
// `wanted` (`idOf` reads a stage's id) and hides the others; the stage
// shown, or none.
template <class Stage, class IdOf>
Stage* ShowChosenStage(const std::vector<engine::Ref<Stage>>& stages, IdOf idOf, int wanted, const std::string& game,
                       const std::string& key) {
    std::vector<int> ids;
    for (const auto& stage : stages) ids.push_back(stage ? idOf(*stage) : -1);
    const int chosen = ChooseStage(ids, wanted, game, key);
    Stage* shown = nullptr;
    for (size_t i = 0; i < stages.size(); ++i) {
        Stage* stage = stages[i].get();
        if (!stage) continue;
        const bool play = static_cast<int>(i) == chosen;
        stage->gameObject()->SetActive(play);
        if (play) shown = stage;
    }
    return shown;
}

// The mini-games that load their pictures by number (1 to `count`): the
// number stored under `key`, `fallback` when none is; 1, with a log line
// naming the `game` and what it numbers (`noun`: "drawing"), when the stored
// one is out of range.
int StoredNumber(const std::string& key, int count, int fallback, const std::string& game, const std::string& noun);
// The stored number + 1 (after the last, the first), saved at once.
void AdvanceNumber(const std::string& key, int count, const std::string& game, const std::string& noun);

}  // namespace salon
