#pragma once
// A strategy for the tools of one class (`Tool`) that says what it is
// doing: the action it last took follows the tool's progress in the log of a
// stuck level ("waiting" before the first).
#include <string>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ToolStrategy.h"
#include "game/tools/ToolManager.h"

namespace salon::autoplay {

template <class Tool>
class ToolClassStrategy : public ToolStrategy {
public:
    void Begin(const ToolManager&) override { action_.clear(); }

    bool Finished(const ToolManager& tool) const override {
        const auto* own = dynamic_cast<const Tool*>(&tool);
        return own && own->finished();
    }

    std::string Describe(const ToolManager& tool) const override { return WithAction(ToolStrategy::Describe(tool)); }

protected:
    // The tool to work this frame; none, with the finger lifted, when it is
    // not of the class or has finished.
    static const Tool* AtWork(const ToolManager& tool, BotContext& bot) {
        const auto* own = dynamic_cast<const Tool*>(&tool);
        if (own && !own->finished()) return own;
        bot.finger().Release();
        return nullptr;
    }

    // `what` the tool is, followed by the last action.
    std::string WithAction(const std::string& what) const {
        return what + ", " + (action_.empty() ? std::string("waiting") : action_);
    }

    std::string action_;
};

}  // namespace salon::autoplay
