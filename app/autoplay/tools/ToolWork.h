#pragma once
// What the tool strategies share: where a tool's work lies on the screen and
// the few finger moves every family makes (steer the tool's body onto a
// target, hold the finger still, keep it off the screen's controls).
#include <memory>
#include <string>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ToolStrategy.h"
#include "engine/core/Vector.h"

namespace salon {
class ToolManager;
}

namespace salon::autoplay {

// Screen pixels per world unit through the tool camera (1 without one).
float PixelsPerUnit();

// Steers `tool` so that its own position, the point the target-taking
// tools measure their reach from, goes to `target`. True once it is within
// `tolerancePixels`; a lifted finger is put down then, so the tool is held
// where it arrived.
bool SteerBody(const ToolManager& tool, engine::Vector3 target, float tolerancePixels, BotContext& bot);

// Keeps the finger down and still (puts it down on a free spot when it is
// lifted).
void HoldStill(BotContext& bot);

// Lifts a held finger that has come to rest over a screen control: the
// tools ignore a finger there, and the next steer puts it down elsewhere.
void KeepOffControls(BotContext& bot);

// A number for a log line, with two decimals.
std::string Figure(float value);

// The strategies of the families (one file each).
std::unique_ptr<ToolStrategy> MakeBladeStrategy();      // Shaver, Sprinkler, Beard
std::unique_ptr<ToolStrategy> MakeBrushStrategy();      // FacialMask and the brushes of its class
std::unique_ptr<ToolStrategy> MakeTargetStrategy();     // Tweezers, EyebrowTrimmingKnife, Nailer
std::unique_ptr<ToolStrategy> MakeNeedleStrategy();     // SqueezeNeedle
std::unique_ptr<ToolStrategy> MakeEyelashStrategy();    // Eyelash
std::unique_ptr<ToolStrategy> MakeCorrectStrategy();    // Correct
std::unique_ptr<ToolStrategy> MakeFaceLiftStrategy();   // FaceLift, EyelidClip, Lenses, ALenses, Pliers
std::unique_ptr<ToolStrategy> MakeLiquidFoundationStrategy();  // LiquidFoundation

}  // namespace salon::autoplay
