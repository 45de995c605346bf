#pragma once
// How the bot gets through one screen. The bot asks each screen strategy in
// turn, overlays first; the first that finds its screen up acts on it (or
// waits on it) and answers true.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace salon::autoplay {

class Autoplay;

class ScreenStrategy {
public:
    virtual ~ScreenStrategy() = default;
    virtual const char* Name() const = 0;
    // True when the screen is up; then the strategy has acted this frame.
    virtual bool Act(Autoplay& bot) = 0;
};

// The screens in the order they are asked.
std::vector<std::unique_ptr<ScreenStrategy>> ScreenStrategies();

// `go` is there and shown.
bool Shown(const engine::GameObject* go);
// The first active control under `root` (itself included) whose object has
// one of the names and a Button; none if there is none.
engine::GameObject* FindActiveButton(engine::GameObject* root, const std::vector<std::string>& names);
// Taps a control where a press reaches it; false when it cannot be reached.
bool TapControl(Autoplay& bot, engine::GameObject* control);

// A control tapped once, then again only if it is still there after a while
// (a tap during an animation or a cool-down may not take). Counted on the
// unscaled clock, which runs on while an ad pauses the game.
class Retap {
public:
    // Whether the finger went down this time.
    bool Tap(Autoplay& bot, engine::GameObject* control, float again = 2.0f);

private:
    engine::Ref<engine::GameObject> last_;
    float at_ = -100.0f;
};

}  // namespace salon::autoplay
