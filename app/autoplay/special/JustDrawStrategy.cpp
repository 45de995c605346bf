/*
 * Traces the line of each step with one stroke. TraceOrder turns the tool's unordered set of
 * points into a path: it thins them on a grid, looks for an end, and walks from neighbour to
 * neighbour. JustDrawPlayer plans such a path when the step changes or a finished stroke left the
 * step as it was, then presses at its first point, follows the rest over many calls and lifts.
 */
#include "app/autoplay/special/JustDrawStrategy.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "engine/core/Time.h"
#include "game/special/JustDraw/JustDrawLineTool.h"
#include "game/special/JustDraw/JustDrawManager.h"

namespace salon::autoplay {

using engine::Vector2;

namespace {

// The upper 32 bits hold x and the lower 32 bits y, both signed: 0xFFFFFFFF00000005 gives (-1, 5).
// The casts to int32_t bring back the sign, which a plain mask would lose.
Vector2 Decode(int64_t key) {
    return {static_cast<float>(static_cast<int32_t>(key >> 32)), static_cast<float>(static_cast<int32_t>(key))};
}

}  // namespace

std::vector<Vector2> TraceOrder(const JustDrawLineTool& tool, float stride) {
    std::vector<Vector2> points;
    points.reserve(tool.colorPoints.size());
    for (const auto& [key, colour] : tool.colorPoints) points.push_back(Decode(key));
    if (points.empty()) return {};
    // A coarse copy of the line: one point per stride-sized cell.
    std::unordered_map<int64_t, Vector2> cells;
    // Rounding down keeps cells equal in size on both sides of zero. With a stride of 9, x = 17
    // falls in cell 1, x = 18 in cell 2 and x = -1 in cell -1.
    for (const Vector2& p : points) {
        const int64_t cell = JustDrawLineTool::Key(static_cast<int>(std::floor(p.x / stride)),
                                                   static_cast<int>(std::floor(p.y / stride)));
        // The first point met in a cell stands for it and later ones are ignored. Which one comes
        // first depends on the map's order, so the path may differ slightly for the same line.
        cells.try_emplace(cell, p);
    }
    std::vector<Vector2> left;
    for (const auto& [cell, p] : cells) left.push_back(p);
    // Start at an end: the point farthest from some point of the line is one.
    auto farthestFrom = [&left](Vector2 from) {
        size_t best = 0;
        float bestD = -1.0f;
        for (size_t i = 0; i < left.size(); ++i)
            if (float d = Vector2::Distance(left[i], from); d > bestD) {
                bestD = d;
                best = i;
            }
        return best;
    };
    // On a straight line the first hop already lands on an end and the later ones jump between the
    // two ends. On a curved line the hops move outward from an arbitrary start, which makes an end
    // likely but not certain.
    size_t at = farthestFrom(left[farthestFrom(left.front())]);
    at = farthestFrom(left[at]);
    std::vector<Vector2> order;
    while (!left.empty()) {
        const Vector2 here = left[at];
        order.push_back(here);
        // The last point fills the gap, so removal needs no shifting. It also changes what the
        // indices mean, which is why `here` is copied first and the next index is searched for
        // afterwards.
        left[at] = left.back();
        left.pop_back();
        if (left.empty()) break;
        // The nearest point not yet passed; a gap wider than a few strides
        // ends the stroke (the rest of the line is elsewhere).
        size_t next = 0;
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < left.size(); ++i)
            if (float d = Vector2::Distance(left[i], here); d < nearest) {
                nearest = d;
                next = i;
            }
        // With the default stride of 9 the limit is 36 pixels. Points beyond the gap are left out
        // of this path.
        if (nearest > stride * 4.0f) break;
        at = next;
    }
    // The pen joins its samples with straight strokes: every other cell is enough.
    std::vector<Vector2> thinned;
    for (size_t i = 0; i < order.size(); ++i)
        if (i == 0 || i + 1 == order.size() || Vector2::Distance(order[i], thinned.back()) >= stride * 2.0f)
            thinned.push_back(order[i]);
    // Both ends survive the thinning, and a point between them stays only if it lies at least two
    // strides, 18 pixels by default, from the last one kept.
    return thinned;
}

namespace {

class JustDrawPlayer : public ScreenStrategy {
public:
    const char* Name() const override { return "just-draw"; }

    bool Act(Autoplay& bot) override {
        JustDrawManager* m = JustDrawManager::instance.get();
        JustDrawLineTool* tool = JustDrawLineTool::Instance.get();
        if (!m || !m->gameObject()->activeInHierarchy() || !tool) return false;
        bot.SetScreen("just-draw");
        Finger& finger = bot.bot().finger();
        if (tool->gameover) {
            if (finger.down()) finger.Release();
            return true;
        }
        if (finger.busy()) return true;
        // A new step, or a stroke that did not pass: plan the stroke again.
        if (tool->stepLine != step_ || (!finger.down() && next_ >= path_.size())) {
            // The old stroke is lifted first and planning waits for a later call. As `step_` is
            // still unchanged, the same branch is entered again then.
            if (finger.down()) {
                finger.Release();
                return true;
            }
            step_ = tool->stepLine;
            path_ = TraceOrder(*tool);
            // With no points to follow, a 40 pixel stroke from the middle of the screen stands in,
            // so `path_[0]` below always exists.
            if (path_.empty()) path_ = {{BotContext::ScreenWidth() * 0.5f, BotContext::ScreenHeight() * 0.5f},
                                        {BotContext::ScreenWidth() * 0.5f + 40.0f, BotContext::ScreenHeight() * 0.5f}};
            next_ = 0;
        }
        if (!finger.down()) {
            finger.Press(path_[0]);
            // The press already covers point 0, so the moves begin with point 1.
            next_ = 1;
            bot.bot().SetLastAction("start tracing line " + std::to_string(step_ + 1));
            return true;
        }
        if (next_ < path_.size()) {
            bot.bot().SetLastAction("trace line " + std::to_string(step_ + 1) + ", point " + std::to_string(next_) +
                                    " of " + std::to_string(path_.size()));
            finger.MoveToward(path_[next_]);
            if (Vector2::Distance(finger.position(), path_[next_]) < 0.5f) ++next_;
            return true;
        }
        // If the tool stays on the same step after this, the lifted finger and the used-up path
        // make a later call plan again from the tool's current points.
        finger.Release();
        bot.NoteProgress("justdraw traced line " + std::to_string(step_ + 1));
        return true;
    }

private:
    int step_ = -1;
    std::vector<Vector2> path_;
    // An empty path with the index at 0 counts as used up, so the first call plans a stroke.
    size_t next_ = 0;
};

}  // namespace

std::unique_ptr<ScreenStrategy> JustDrawStrategy() { return std::make_unique<JustDrawPlayer>(); }

}  // namespace salon::autoplay
