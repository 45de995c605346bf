#include "game/special/BookCase/StageCounter.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace salon {

int ChooseStage(const std::vector<int>& stageIds, int wanted, const std::string& game, const std::string& key) {
    int first = -1, matches = 0, chosen = -1;
    for (size_t i = 0; i < stageIds.size(); ++i) {
        if (stageIds[i] < 0) continue;  // a stage that is missing
        if (first < 0) first = static_cast<int>(i);
        if (stageIds[i] == wanted && ++matches == 1) chosen = static_cast<int>(i);
    }
    if (matches > 1)
        engine::Debug::LogWarning(game + ": " + std::to_string(matches) + " stages carry the id " +
                                  std::to_string(wanted) + "; the first is played");
    if (chosen >= 0) return chosen;
    if (first >= 0)
        engine::Debug::LogWarning(game + ": no stage has the stored id " + std::to_string(wanted) + " (" + key +
                                  "); the first stage is played");
    else
        engine::Debug::LogWarning(game + ": the level has no stages");
    return first;
}

void AdvanceStage(const std::string& key, int stageCount) {
    int next = engine::PlayerPrefs::GetInt(key, 1) + 1;
    if (next > stageCount || next < 1) next = 1;
    engine::PlayerPrefs::SetInt(key, next);
}

}  // namespace salon
