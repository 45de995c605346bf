#pragma once
// The score figures of an ambience level's result: one per score block of
// the face, counting up to what the player earned for the block.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnums.h"

namespace salon {

class ScoreBlockItem : public engine::Component {
public:
    // Count speed: points per physics step.
    static constexpr float kStep = 0.5f;

    ScoreBlock scoreBlock = ScoreBlock::face;
    engine::Ref<engine::Text> textScore;
    FIELDS(scoreBlock, textScore)

    // Counts up to the block's score; a block the ambience did not judge
    // (isAm false) shows 0. Every block but the outfit shows its base score.
    void AddScore(int _targetScore, bool isAm);

private:
    engine::IEnumerator CountUp(float target);
};

}  // namespace salon
