// The tools of the `tweezers` class work target by target: the tweezers
// are brought onto a nose hair, which they clamp and pull out as the finger
// keeps moving; the eyebrow knife is brought onto the traced brow hair and
// cuts it while the finger is held; the nailer is brought onto the marked
// spot and held there while it sets the stud. Between two targets the
// finger is lifted for a moment, so the tool opens again (or the knife goes
// back) before the next one.
#include <algorithm>
#include <limits>

#include "app/autoplay/tools/ToolClassStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/Tweezers.h"

namespace salon::autoplay {

namespace {

using engine::Transform;
using engine::Vector3;

// Frames the finger stays lifted after a target is done.
constexpr int kPauseFrames = 20;

class TargetStrategy : public ToolClassStrategy<tweezers> {
public:
    bool Handles(ToolMode mode) const override {
        return mode == ToolMode::Tweezers || mode == ToolMode::EyebrowTrimmingKnife || mode == ToolMode::Nailer;
    }

    void Begin(const ToolManager& tool) override {
        const auto* tw = dynamic_cast<const tweezers*>(&tool);
        targets_ = tw ? static_cast<int>(tw->trans.size()) : 0;
        held_ = false;
        pause_ = 0;
        ToolClassStrategy::Begin(tool);
    }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const tweezers* tw = AtWork(tool, bot);
        if (!tw) return;
        KeepOffControls(bot);
        if (held_ && !tw->isDrag) pause_ = kPauseFrames;  // a target was just done
        held_ = tw->isDrag;

        if (tw->isDrag) {
            if (tw->mode == ToolMode::Tweezers && tw->_isTweezer) {
                // Any movement pulls the hair straight down.
                bot.Wiggle(12.0f);
                action_ = "pulling the hair";
            } else {
                HoldStill(bot);
                action_ = tw->mode == ToolMode::Tweezers               ? "clamping the hair"
                          : tw->mode == ToolMode::EyebrowTrimmingKnife ? "cutting the brow hair"
                                                                       : "setting the stud";
            }
            bot.SetLastAction(action_);
            return;
        }
        if (pause_ > 0) {
            --pause_;
            bot.finger().Release();
            action_ = "lifted between targets";
            return;
        }
        const Transform* target = Target(*tw);
        if (!target) {
            bot.finger().Release();
            action_ = "no target left";
            return;
        }
        const float reach =
            tw->mode == ToolMode::EyebrowTrimmingKnife ? tweezers::kKnifeGrabDistance : tweezers::kGrabDistance;
        SteerBody(tool, target->position(), std::max(2.0f, reach * 0.3f * PixelsPerUnit()), bot);
        action_ = "going to " + target->gameObject()->name;
        bot.SetLastAction(action_);
    }

    // Targets done, and a part of one for the target in hand.
    float Progress(const ToolManager& tool) const override {
        const auto* tw = dynamic_cast<const tweezers*>(&tool);
        if (!tw) return 0.0f;
        if (tw->mode == ToolMode::Tweezers) {
            const int left = static_cast<int>(tw->trans.size());
            float done = static_cast<float>(std::max(targets_, left) - left);
            if (tw->isDrag) {
                done += 0.25f;
                if (tw->_isTweezer && tw->Tran) {
                    const float pulled = Vector3::Distance(tw->Tran->position(), tool.transform()->position());
                    done += 0.25f + 0.5f * std::min(1.0f, pulled / tweezers::kOutDistance);
                }
            }
            return done;
        }
        float done = static_cast<float>(std::max(0, tw->targetId - 1));
        if (tw->isDrag) done += 0.1f;
        if (tw->mode == ToolMode::EyebrowTrimmingKnife && tw->currentImage)
            done += 0.8f * (1.0f - tw->currentImage->fillAmount());
        return done;
    }

private:
    // The knife and the nailer take their targets in the list's order; the
    // tweezers take any hair, the nearest first.
    static const Transform* Target(const tweezers& tw) {
        if (tw.mode != ToolMode::Tweezers) return tw.Tran.get();
        const Transform* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Transform>& t : tw.trans) {
            const Transform* hair = t.get();
            if (!hair || !hair->gameObject()->activeInHierarchy()) continue;
            const float d = Vector3::Distance(hair->position(), tw.transform()->position());
            if (d < nearest) {
                nearest = d;
                best = hair;
            }
        }
        return best;
    }

    int targets_ = 0;     // hairs the tweezers had when they were taken up
    bool held_ = false;   // the tool held a target last frame
    int pause_ = 0;
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeTargetStrategy() { return std::make_unique<TargetStrategy>(); }

}  // namespace salon::autoplay
