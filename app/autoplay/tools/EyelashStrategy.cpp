// The eyelash tool works sub-tool by sub-tool: each one is brought to the
// eye's lash line, where it snaps on and plays its work by itself; the
// finger is lifted meanwhile, and for a moment after the sub-tool is done,
// so the next one (which starts on the tool's anchor) is taken up afresh.
#include <algorithm>

#include "app/autoplay/tools/ToolClassStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/Eyelash.h"

namespace salon::autoplay {

namespace {

// Frames the finger stays lifted after a sub-tool is done.
constexpr int kPauseFrames = 15;

class EyelashStrategy : public ToolClassStrategy<Eyelash> {
public:
    bool Handles(ToolMode mode) const override { return mode == ToolMode::Eyelash; }

    void Begin(const ToolManager& tool) override {
        working_ = false;
        pause_ = 0;
        ToolClassStrategy::Begin(tool);
    }

    void Step(const ToolManager& tool, BotContext& bot) override {
        const Eyelash* lash = AtWork(tool, bot);
        if (!lash) return;
        KeepOffControls(bot);
        if (working_ && !lash->working()) pause_ = kPauseFrames;  // a sub-tool was just done
        working_ = lash->working();
        if (working_) {
            bot.finger().Release();
            action_ = "sub-tool " + std::to_string(lash->Number) + " at work";
            bot.SetLastAction(action_);
            return;
        }
        if (pause_ > 0) {
            --pause_;
            bot.finger().Release();
            action_ = "lifted between sub-tools";
            return;
        }
        const engine::GameObject* line = lash->TargetTranPos.get();
        if (!line) {
            bot.finger().Release();
            action_ = "no lash line to go to";
            return;
        }
        SteerBody(tool, line->transform()->position(), std::max(2.0f, Eyelash::kSnapDistance * 0.3f * PixelsPerUnit()),
                  bot);
        action_ = "bringing sub-tool " + std::to_string(lash->Number) + " to " + line->name;
        bot.SetLastAction(action_);
    }

    // Sub-tools done, and half a one for the one at work.
    float Progress(const ToolManager& tool) const override {
        const auto* lash = dynamic_cast<const Eyelash*>(&tool);
        if (!lash) return 0.0f;
        if (lash->finished()) return static_cast<float>(lash->ToolObj.size()) + 1.0f;
        return static_cast<float>(std::max(0, lash->Number)) + (lash->working() ? 0.5f : 0.0f);
    }

private:
    bool working_ = false;  // a sub-tool was at work last frame
    int pause_ = 0;
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeEyelashStrategy() { return std::make_unique<EyelashStrategy>(); }

}  // namespace salon::autoplay
