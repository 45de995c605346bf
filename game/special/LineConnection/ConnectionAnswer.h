#pragma once
// The answers of a line-connection board and the lines the player drew.
#include <vector>

#include "engine/animation/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/special/LineConnection/TargetBase.h"

namespace salon {

// One correct pair, in no particular order.
struct RightAnswer {
    engine::Ref<TargetBase> target1;
    engine::Ref<TargetBase> target2;
    RECORD_FIELDS(target1, target2)

    // The pair joins these two pictures (either way round).
    bool Joins(const TargetBase* a, const TargetBase* b) const;
};

// Next to the board's manager. `answers2` is empty on a two-column board;
// on a three-column board it holds the pairs of the second side, and a line
// may match a pair of either list.
class ConnectionAnswer : public engine::Component {
public:
    std::vector<RightAnswer> answers;
    std::vector<RightAnswer> answers2;
    FIELDS(answers, answers2)

    bool IsThreeColumn() const { return !answers2.empty(); }
    int Count() const { return static_cast<int>(answers.size() + answers2.size()); }
    // Some pair of either list joins the two pictures.
    bool IsRight(const TargetBase* a, const TargetBase* b) const;
};

// One drawn line: where it started, where it ended, and its picture.
struct Reply {
    engine::Ref<TargetBase> target1;
    engine::Ref<TargetBase> target2;
    engine::Ref<engine::LineRenderer> line;
};

}  // namespace salon
