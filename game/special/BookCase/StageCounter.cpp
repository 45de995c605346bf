/*
 * Reads and steps the stored counters and turns unusable values into playable ones. ChooseStage
 * falls back to the first stage present and StoredNumber to 1, each with a log line, while
 * AdvanceStage wraps silently.
 */
#include "game/special/BookCase/StageCounter.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace salon {

// Returns an index, not an id. For ids {-1, 1, 2, 2}, wanted 2 gives index 2 and a warning about
// the double id; wanted 7 gives index 1, the first stage present.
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
    // With 5 stages, a stored 5 becomes 6 and wraps to 1; a stored -3 becomes -2 and gives 1 too.
    if (next > stageCount || next < 1) next = 1;
    engine::PlayerPrefs::SetInt(key, next);
}

int StoredNumber(const std::string& key, int count, int fallback, const std::string& game, const std::string& noun) {
    const int stored = engine::PlayerPrefs::GetInt(key, fallback);
    // The fallback goes through the same range check as a stored value.
    if (stored >= 1 && stored <= count) return stored;
    engine::Debug::LogWarning(game + ": stored " + noun + " " + std::to_string(stored) + " is not one of the " +
                              std::to_string(count) + " " + noun + "s; starting again at 1");
    return 1;
}

void AdvanceNumber(const std::string& key, int count, const std::string& game, const std::string& noun) {
    // An out-of-range number counts as 1 before the step: with a count of 8, a stored 9 leads to
    // 2, a stored 8 to 1.
    int next = StoredNumber(key, count, 1, game, noun) + 1;
    if (next > count) next = 1;
    engine::PlayerPrefs::SetInt(key, next);
    engine::PlayerPrefs::Save();
}

}  // namespace salon
