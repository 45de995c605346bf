// The squeeze needle: first it is brought onto each acne spot, where it
// snaps on and pricks (the finger waits, held, until the prick is over);
// once every spot is pricked it flips, and it is brought onto each spot
// again and dragged until the spot is squeezed out (any movement pulls it
// down).
#include <algorithm>
#include <limits>

#include "app/autoplay/tools/ToolClassStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/SqueezeNeedle.h"

namespace salon::autoplay {

namespace {

using engine::Vector3;

class NeedleStrategy : public ToolClassStrategy<SqueezeNeedle> {
public:
    bool Handles(ToolMode mode) const override { return mode == ToolMode::SqueezeNeedle; }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const SqueezeNeedle* needle = AtWork(tool, bot);
        if (!needle) return;
        KeepOffControls(bot);
        if (needle->isDrag) {
            if (needle->isNeedle) {
                HoldStill(bot);
                action_ = "pricking";
            } else {
                bot.Wiggle(12.0f);
                action_ = "squeezing";
            }
            bot.SetLastAction(action_);
            return;
        }
        const AcneMarks* spot = NextSpot(*needle);
        const engine::GameObject* picture = spot ? spot->_tran.get() : nullptr;
        if (!picture) {
            // The last prick's flip, or the squeeze phase's start: the needle
            // takes its spot by itself.
            HoldStill(bot);
            action_ = "waiting for the needle";
            return;
        }
        SteerBody(tool, picture->transform()->position(), std::max(2.0f, SqueezeNeedle::kReach * 0.3f * PixelsPerUnit()),
                  bot);
        action_ = std::string(needle->isNeedle ? "going to prick " : "going to squeeze ") + spot->gameObject()->name;
        bot.SetLastAction(action_);
    }

    // Spots pricked and squeezed, and a part of one for the squeeze in hand.
    float Progress(const ToolManager& tool) const override {
        const auto* needle = dynamic_cast<const SqueezeNeedle*>(&tool);
        if (!needle) return 0.0f;
        float done = 0.0f;
        for (const engine::Ref<AcneMarks>& spot : needle->SqueezeTran) {
            if (!spot) continue;
            done += (spot->isBeNeedle ? 1.0f : 0.0f) + (spot->isBeShove ? 1.0f : 0.0f);
        }
        if (needle->isDrag) {
            done += 0.1f;
            const AcneMarks* held = needle->_NearNeedle.get();
            if (!needle->isNeedle && held && held->_tran) {
                const float d = Vector3::Distance(held->_tran->transform()->position(), tool.transform()->position());
                done += 0.8f * std::min(1.0f, d / SqueezeNeedle::kOutDistance);
            }
        }
        return done;
    }

private:
    // The nearest spot still to prick (or, after the flip, to squeeze).
    static const AcneMarks* NextSpot(const SqueezeNeedle& needle) {
        const AcneMarks* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (const engine::Ref<AcneMarks>& ref : needle.SqueezeTran) {
            const AcneMarks* spot = ref.get();
            if (!spot || !spot->_tran) continue;
            if (needle.isNeedle ? spot->isBeNeedle : spot->isBeShove) continue;
            const float d = Vector3::Distance(spot->_tran->transform()->position(), needle.transform()->position());
            if (d < nearest) {
                nearest = d;
                best = spot;
            }
        }
        return best;
    }
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeNeedleStrategy() { return std::make_unique<NeedleStrategy>(); }

}  // namespace salon::autoplay
