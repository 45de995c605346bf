// The tools of the FaceLift class are each brought onto one spot of the
// face and then play out their work there: the face lift on the round
// cheeks, the lens on the eye and the pliers on a tooth work while the
// finger stays down; the eyelid clip clips the lid only while the finger
// keeps moving, so the finger rubs to and fro once it has snapped on.
#include <algorithm>

#include "app/autoplay/tools/ToolClassStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/FaceLift.h"

namespace salon::autoplay {

namespace {

using engine::Vector3;

// How far a playing animation has come (0 without one).
float Played(engine::Animator* ani) {
    if (!ani || !ani->isActiveAndEnabled()) return 0.0f;
    return std::clamp(ani->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
}

class FaceLiftStrategy : public ToolClassStrategy<FaceLift> {
public:
    bool Handles(ToolMode mode) const override {
        return mode == ToolMode::FaceLift || mode == ToolMode::EyelidClip || mode == ToolMode::Lenses ||
               mode == ToolMode::ALenses || mode == ToolMode::Pliers;
    }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const FaceLift* lift = AtWork(tool, bot);
        if (!lift) return;
        KeepOffControls(bot);
        if (lift->isDrag) {
            if (lift->WorksByMoving()) {
                bot.Wiggle(12.0f);
                action_ = "clipping the lid";
            } else {
                HoldStill(bot);
                action_ = lift->mode == ToolMode::FaceLift ? "lifting the face"
                          : lift->mode == ToolMode::Pliers ? "pulling the tooth"
                                                           : "placing the lens";
            }
            bot.SetLastAction(action_);
            return;
        }
        const engine::Transform* target = lift->CurrentTarget();
        if (!target) {
            bot.finger().Release();
            action_ = "no target";
            return;
        }
        SteerBody(tool, target->position(), std::max(2.0f, lift->SnapReach() * 0.3f * PixelsPerUnit()), bot);
        action_ = "going to " + target->gameObject()->name;
        bot.SetLastAction(action_);
    }

    // Nearer the target while going there; then how far the tool's
    // animations have played.
    float Progress(const ToolManager& tool) const override {
        const auto* lift = dynamic_cast<const FaceLift*>(&tool);
        if (!lift) return 0.0f;
        if (lift->finished()) return 4.0f;
        if (!lift->isDrag) {
            const engine::Transform* target = lift->CurrentTarget();
            if (!target) return 0.0f;
            const float d = Vector3::Distance(target->position(), tool.transform()->position());
            return 1.0f / (1.0f + d);
        }
        return 1.0f + Played(lift->ToolAni.get()) + Played(lift->toolAni.get());
    }
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeFaceLiftStrategy() { return std::make_unique<FaceLiftStrategy>(); }

}  // namespace salon::autoplay
