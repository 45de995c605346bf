/*
 * Converts world sizes to pixels and gives small finger commands through the caller's BotContext;
 * nothing is remembered here between calls.
 */
#include "app/autoplay/tools/ToolWork.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "game/tools/ToolManager.h"

namespace salon::autoplay {

using engine::Vector3;

float PixelsPerUnit() {
    engine::Camera* camera = BotContext::ToolCamera();
    // The negated test also sends a NaN size to the fallback.
    if (!camera || !(camera->orthographicSize > 0.0f)) return 1.0f;
    // The orthographic size is half the view's height: 1280 pixels at size 6.4 give 1280 / 12.8 =
    // 100.
    return BotContext::ScreenHeight() / (2.0f * camera->orthographicSize);
}

bool SteerBody(const ToolManager& tool, Vector3 target, float tolerancePixels, BotContext& bot) {
    // The tip moves with the body: aim the tip where the body is to go.
    const Vector3 offset = BotContext::ToolTip(tool) - tool.transform()->position();
    if (!bot.SteerTool(tool, target + offset, tolerancePixels)) return false;
    HoldStill(bot);
    return true;
}

void HoldStill(BotContext& bot) {
    if (!bot.finger().down() && !bot.finger().busy()) bot.Wiggle(2.0f);
}

void KeepOffControls(BotContext& bot) {
    Finger& finger = bot.finger();
    // A busy finger is left to finish its move, even across a control.
    if (finger.down() && !finger.busy() && BotContext::OverControl(finger.position())) finger.Release();
}

std::string Figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace salon::autoplay
