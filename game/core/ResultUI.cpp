/*
 * Shows one block's score, either counted up by a coroutine or written at once.
 */
#include "game/core/ResultUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"

namespace salon {

void ScoreBlockItem::AddScore(int _targetScore, bool isAm) {
    // An earlier count still running would keep writing to the same text.
    StopAllCoroutines();
    if (!isAm) {
        if (textScore) textScore->text = "0";
        return;
    }
    int target = _targetScore;
    // The outfit uses the score passed in; other blocks ask the current level and fall back to the
    // passed score when there is no level.
    if (scoreBlock != ScoreBlock::dress) {
        GameManager* gm = GameManager::instance.get();
        if (LevelItem* level = gm ? gm->currentLevel.get() : nullptr) target = level->GetBScore(scoreBlock);
    }
    // A coroutine cannot start on an inactive object, so the final figure is written directly.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(CountUp(static_cast<float>(target)));
    } else if (textScore) {
        textScore->text = std::to_string(target);
    }
}

engine::IEnumerator ScoreBlockItem::CountUp(float target) {
    float shown = 0.0f;
    if (textScore) textScore->text = "0";
    while (shown < target) {
        co_await engine::WaitForFixedUpdate();
        // Half points are cut off in the display: a target of 2 takes four steps, showing 0, 1, 1,
        // 2.
        shown += kStep;
        if (shown > target) shown = target;
        if (textScore) textScore->text = std::to_string(static_cast<int>(shown));
    }
    if (textScore) textScore->text = std::to_string(static_cast<int>(target));
}

}  // namespace salon
