#pragma once
// The bot's just-draw player: it traces the line of each step in one stroke,
// following the line's own points, and lifts at its end.
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/autoplay/ScreenStrategy.h"
#include "engine/core/Vector.h"

namespace salon {
class JustDrawLineTool;
}

namespace salon::autoplay {

// Screen points along the line still to cover, in the order a finger
// follows them: from one end, a step of about `stride` pixels at a time to
// a point not yet passed. Empty when the line has no points.
std::vector<engine::Vector2> TraceOrder(const JustDrawLineTool& tool, float stride = 9.0f);

std::unique_ptr<ScreenStrategy> JustDrawStrategy();

}  // namespace salon::autoplay
