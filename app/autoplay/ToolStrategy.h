#pragma once
// How the bot works one family of tools. The bot hands each frame to the
// strategy of the tool in play once the tool has come in (slid onto its
// anchor, no style list open, its intro over); the strategy moves the
// finger through the context until the tool makes its end report.
//
// A new tool adds one strategy file under app/autoplay/tools/ and one line
// in ToolStrategies() (tools/ToolStrategies.cpp), and nothing else.
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "game/core/ToolMode.h"

namespace salon {
class ToolManager;
}

namespace salon::autoplay {

class ToolStrategy {
public:
    virtual ~ToolStrategy() = default;
    // The kinds this strategy works.
    virtual bool Handles(ToolMode mode) const = 0;
    // One frame of work on `tool`.
    virtual void Step(const ToolManager& tool, BotContext& bot) = 0;
    // Whether the tool has finished its work (its own state says so).
    virtual bool Finished(const ToolManager& tool) const = 0;
    // A number that grows while the work goes on (cleared share, spots
    // done, ...): the bot calls a tool stuck when it stops growing.
    virtual float Progress(const ToolManager& tool) const = 0;
    // What the tool is doing, for the log of a stuck level.
    virtual std::string Describe(const ToolManager& tool) const;
    // A fresh tool is taken up (a new step, or the same tool again).
    virtual void Begin(const ToolManager&) {}
};

// One of each, in the order they are asked.
std::vector<std::unique_ptr<ToolStrategy>> ToolStrategies();

}  // namespace salon::autoplay
