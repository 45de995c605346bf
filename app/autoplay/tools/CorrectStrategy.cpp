// The correction tool stays where it slid in; the finger scrubs the face's
// features forward by moving to the right. The bot puts the finger down on
// the left of the screen and drags it steadily to the right; near the right
// edge it lifts it and starts again on the left (a lifted finger rewinds
// nothing; only a leftward move would).
#include <algorithm>

#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/Correct.h"

namespace salon::autoplay {

namespace {

using engine::Vector2;

// Pixels per frame the finger moves right: well above the one pixel per
// physics step below which the tool calls the finger still.
constexpr float kStrokeStep = 8.0f;
// Screen shares where a stroke starts and where it ends.
constexpr float kStrokeStart = 0.18f;
constexpr float kStrokeEnd = 0.86f;

class CorrectStrategy : public ToolStrategy {
public:
    bool Handles(ToolMode mode) const override { return mode == ToolMode::Correct; }

    void Begin(const ToolManager&) override { strokes_ = 0; }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const auto* correct = dynamic_cast<const Correct*>(&tool);
        Finger& finger = bot.finger();
        if (!correct || correct->finished()) {
            finger.Release();
            return;
        }
        if (finger.busy()) return;
        if (!finger.down()) {
            Vector2 at;
            if (StrokeStart(&at)) {
                finger.Press(at);
                ++strokes_;
            }
            bot.SetLastAction("putting the finger down for stroke " + std::to_string(strokes_));
            return;
        }
        const Vector2 now = finger.position();
        const Vector2 next{now.x + kStrokeStep, now.y};
        if (next.x > BotContext::ScreenWidth() * kStrokeEnd || BotContext::OverControl(next)) {
            finger.Release();  // the stroke is at its end: start again on the left
            return;
        }
        finger.MoveToward(next);
        bot.SetLastAction("stroke " + std::to_string(strokes_) + " to the right, features at " +
                          Figure(correct->scrubbed()));
    }

    bool Finished(const ToolManager& tool) const override {
        const auto* correct = dynamic_cast<const Correct*>(&tool);
        return correct && correct->finished();
    }

    float Progress(const ToolManager& tool) const override {
        const auto* correct = dynamic_cast<const Correct*>(&tool);
        if (!correct) return 0.0f;
        return correct->finished() ? 2.0f : correct->scrubbed();
    }

private:
    // A free point on the left of the screen, at the face's height, with the
    // whole stroke to the right of it clear of the screen's controls.
    static bool StrokeStart(Vector2* at) {
        const float w = BotContext::ScreenWidth(), h = BotContext::ScreenHeight();
        for (const float share : {0.45f, 0.4f, 0.5f, 0.35f, 0.55f, 0.3f, 0.6f}) {
            const Vector2 start{w * kStrokeStart, h * share};
            bool clear = true;
            for (float x = start.x; x <= w * kStrokeEnd && clear; x += 24.0f)
                clear = !BotContext::OverControl({x, start.y});
            if (clear) {
                *at = start;
                return true;
            }
        }
        return false;
    }

    int strokes_ = 0;
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeCorrectStrategy() { return std::make_unique<CorrectStrategy>(); }

}  // namespace salon::autoplay
