#pragma once
// A strategy for the tools that stamp a picture on the face (blades and
// brushes): each frame the picture sweep works the tool's picture, until
// the tool says it is done; the log tells the cell being worked.
#include <string>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ToolStrategy.h"
#include "app/autoplay/tools/PictureSweep.h"

namespace salon::autoplay {

class PictureSweepStrategy : public ToolStrategy {
public:
    void Begin(const ToolManager&) override { sweep_.Reset(); }

    void Step(const ToolManager& tool, BotContext& bot) override {
        if (Finished(tool)) {
            bot.finger().Release();
            return;
        }
        sweep_.Step(tool, View(tool), bot);
    }

    std::string Describe(const ToolManager& tool) const override {
        return ToolStrategy::Describe(tool) + Stage(tool) + ", " + sweep_.Describe();
    }

protected:
    // The tool's picture as the sweep reads it this frame (an empty view
    // for a tool it cannot read).
    virtual PictureView View(const ToolManager& tool) const = 0;
    // The stage of a tool that works its picture twice (" foam"), else "".
    virtual std::string Stage(const ToolManager&) const { return ""; }

private:
    PictureSweep sweep_;
};

}  // namespace salon::autoplay
