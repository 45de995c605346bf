/*
 * Draws the board's missing answer pairs one after another. From Idle, Act picks a pair that has
 * no line yet and presses on one of its pictures; Approach brings the finger level with the other
 * picture, just outside its column, and Enter takes it straight in. The board shows the outcome:
 * once it lets go of the start picture, the finger lifts and the phase returns to Idle. A drag
 * that fails ends the same way, and its pair is chosen again because it is still not drawn.
 */
#include "app/autoplay/special/LineConnectionStrategy.h"

#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/special/LineConnection/LineMar.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// Without a main camera the world x and y are used as the screen point unchanged.
Vector2 OnScreen(Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// A pair counts as drawn if any line on the board joins its two pictures, whichever line that is.
bool Drawn(const LineMar& board, const RightAnswer& pair) {
    for (const Reply& r : board.pairs)
        if (pair.Joins(r.target1.get(), r.target2.get())) return true;
    return false;
}

class LineConnection : public ScreenStrategy {
public:
    const char* Name() const override { return "line-connection"; }

    bool Act(Autoplay& bot) override {
        LineMar* board = LineMar::instance.get();
        if (!board || !board->gameObject()->activeInHierarchy() || !board->answer) {
            phase_ = Phase::Idle;
            return false;
        }
        Finger& finger = bot.bot().finger();
        const int lines = static_cast<int>(board->pairs.size());
        // Any change in the number of lines is progress, including a drop. Starting from -1 makes
        // an empty board report its 0 lines once.
        if (lines != lastLines_) {
            lastLines_ = lines;
            bot.NoteProgress("line-connection " + std::to_string(lines) + " lines");
        }
        // The board is being judged or is won: hands off.
        if (board->IsJudging() || board->IsWon()) {
            if (finger.down()) finger.Release();
            phase_ = Phase::Idle;
            return true;
        }
        switch (phase_) {
            case Phase::Idle: {
                if (finger.busy()) return true;
                // A finger still held from before is lifted in a call of its own, so that the next
                // press starts a separate drag.
                if (finger.down()) {
                    finger.Release();
                    return true;
                }
                const RightAnswer* next = NextPair(*board);
                if (!next) return true;
                // From a side picture toward the middle: the drag then crosses
                // no column it could snap onto by mistake.
                TargetBase* from = next->target1.get();
                TargetBase* to = next->target2.get();
                if (from->direction == Direction::middle) std::swap(from, to);
                from_ = from;
                to_ = to;
                // The pictures are stored before the press because the drag runs over later calls,
                // which work from these references and not from the pair.
                finger.Press(OnScreen(from->transform()->position()));
                phase_ = Phase::Approach;
                frames_ = 0;
                return true;
            }
            case Phase::Approach:
            case Phase::Enter: {
                TargetBase* to = to_.get();
                TargetBase* from = from_.get();
                // Gives up when a picture is gone, the finger is no longer down, or the drag has
                // taken more than 240 calls. The counter restarts at each press, so one stuck drag
                // can't hold up the board for good.
                if (!to || !from || ++frames_ > 240 || !finger.down()) {
                    finger.Release();
                    phase_ = Phase::Idle;
                    return true;
                }
                // The first two calls after a press are let through, so the board has time to take
                // the pressed picture as its `_target`. From the third on, a different target ends
                // the drag.
                if (board->_target.get() != from && frames_ > 2) {
                    // The line was made (the board let go of the start) or the press missed.
                    finger.Release();
                    phase_ = Phase::Idle;
                    return true;
                }
                const Vector3 a = from->transform()->position();
                const Vector3 b = to->transform()->position();
                // First to the gap before the target's column, level with the
                // target, then straight into it.
                const float side = b.x > a.x ? -1.0f : 1.0f;
                // For a start at x = -2 and a target at x = 2 the side is -1, so the finger first
                // heads for x = 1.05 at the target's height. Coming from the right, it would stop
                // 0.95 units to the right of the target instead.
                const Vector2 waypoint = OnScreen({b.x + side * 0.95f, b.y, 0.0f});
                const Vector2 goal = OnScreen(b);
                if (phase_ == Phase::Approach) {
                    finger.MoveToward(waypoint);
                    // The finger needs several calls to get there, so the phase changes only once
                    // it is within a pixel of the waypoint.
                    if (Vector2::Distance(finger.position(), waypoint) < 1.0f) phase_ = Phase::Enter;
                } else {
                    finger.MoveToward(goal);
                }
                return true;
            }
        }
        return true;
    }

private:
    enum class Phase { Idle, Approach, Enter };

    // Looks through `answers` before `answers2` and passes over pairs that lack a picture, so Act
    // can use both targets unchecked. The pointer leads into the board's own lists; null means
    // nothing is left to draw.
    static const RightAnswer* NextPair(const LineMar& board) {
        for (const std::vector<RightAnswer>* list : {&board.answer->answers, &board.answer->answers2})
            for (const RightAnswer& pair : *list)
                if (pair.target1 && pair.target2 && !Drawn(board, pair)) return &pair;
        return nullptr;
    }

    Phase phase_ = Phase::Idle;
    engine::Ref<TargetBase> from_, to_;
    int frames_ = 0;
    int lastLines_ = -1;
};

}  // namespace

std::unique_ptr<ScreenStrategy> LineConnectionStrategy() { return std::make_unique<LineConnection>(); }

}  // namespace salon::autoplay
