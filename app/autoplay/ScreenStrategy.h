#pragma once
// How the bot gets through one screen. The bot asks each screen strategy in
// turn, overlays first; the first that finds its screen up acts on it (or
// waits on it) and answers true.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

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

// The first active control under `root` (itself included) whose object has
// one of the names and a Button; none if there is none.
engine::GameObject* FindActiveButton(engine::GameObject* root, const std::vector<std::string>& names);
// Taps a control where a press reaches it; false when it cannot be reached.
bool TapControl(Autoplay& bot, engine::GameObject* control);

}  // namespace salon::autoplay
