#pragma once
// One stage of the line-connection mini-game: a board of columns with its
// own answer pairs and tip. The manager shows one stage per special level
// and hands its pairs to the board's answer list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/special/LineConnection/ConnectionAnswer.h"

namespace salon {

class LineLevel : public engine::Component {
public:
    int levelId = 1;
    std::vector<RightAnswer> answers;
    std::vector<RightAnswer> answers2;
    std::string tipKey;  // localization key of the stage's tip
    FIELDS(levelId, answers, answers2, tipKey)
};

}  // namespace salon
