// The liquid foundation is worked in two steps: the tube is brought onto
// each dab spot in turn (it squeezes its blob there by itself once it is
// near enough, finger or no finger), then, once the hands have come, the
// finger is held down on the face while they rub the foundation in.
#include <algorithm>
#include <limits>

#include "app/autoplay/tools/ToolClassStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/LiquidFoundation.h"

namespace salon::autoplay {

namespace {

using engine::Transform;
using engine::Vector3;

class LiquidFoundationStrategy : public ToolClassStrategy<LiquidFoundation> {
public:
    bool Handles(ToolMode mode) const override { return mode == ToolMode::LiquidFoundation; }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const LiquidFoundation* lf = AtWork(tool, bot);
        if (!lf) return;
        KeepOffControls(bot);
        if (lf->isRub) {
            // The rubbing goes on only while the finger is held.
            HoldStill(bot);
            action_ = "rubbing the foundation in";
        } else if (lf->isDrag) {
            // A dab is squeezing its blob, or the hands are about to come.
            bot.finger().Release();
            action_ = "dabbing";
        } else if (const Transform* spot = NextSpot(*lf)) {
            const float tolerance = std::max(2.0f, LiquidFoundation::kDabDistance * 0.5f * PixelsPerUnit());
            SteerBody(tool, spot->position(), tolerance, bot);
            action_ = "going to " + spot->gameObject()->name;
        } else {
            // Every spot has its blob: the hands come in a moment.
            bot.finger().Release();
            action_ = "waiting for the hands";
        }
        bot.SetLastAction(action_);
    }

    bool Finished(const ToolManager& tool) const override { return tool.finished(); }

    // Spots dabbed, then the share rubbed in.
    float Progress(const ToolManager& tool) const override {
        const auto* lf = dynamic_cast<const LiquidFoundation*>(&tool);
        if (!lf) return 0.0f;
        const float target = lf->RubTarget();
        return static_cast<float>(lf->DabbedSpots()) + (target > 0.0f ? lf->Rubbed() / target : 0.0f);
    }

    std::string Describe(const ToolManager& tool) const override {
        const auto* lf = dynamic_cast<const LiquidFoundation*>(&tool);
        std::string what = ToolStrategy::Describe(tool);
        if (lf)
            what += ", " + std::to_string(lf->DabbedSpots()) + "/" + std::to_string(lf->Smudges.size()) +
                    " spots, rubbed " + Figure(lf->Rubbed()) + " of " + Figure(lf->RubTarget());
        return WithAction(what);
    }

private:
    // The undabbed spot nearest the tool (the one the tool takes next).
    static const Transform* NextSpot(const LiquidFoundation& lf) {
        const Transform* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        const Vector3 at = lf.transform()->position();
        for (const Smudges& s : lf.Smudges) {
            const Transform* spot = s._tran.get();
            if (s.isClick || !spot) continue;
            const Vector3 p = spot->position();
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d < nearest) {
                nearest = d;
                best = spot;
            }
        }
        return best;
    }
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeLiquidFoundationStrategy() { return std::make_unique<LiquidFoundationStrategy>(); }

}  // namespace salon::autoplay
