#pragma once
// The bot on the special-level screens: the choice of mini-games after a
// face's last level (a seeded pick among the slots, by touch) and the
// special-level scene around the mini-game (it waits through the entry and
// the end effects, takes the triple reward on the result screen, then the
// next button). The mini-game itself is played by its own strategy; while a
// mini-game has none, the skip player leaves it by the skip-by-video button.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> SpecialChoiceStrategy();
std::unique_ptr<ScreenStrategy> SpecialSceneStrategy();
// Asked only when no strategy took the frame in the special-level scene.
std::unique_ptr<ScreenStrategy> SpecialSkipStrategy();

// Whether the special-level scene is the one in play.
bool InSpecialScene();

}  // namespace salon::autoplay
