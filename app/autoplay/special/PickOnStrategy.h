#pragma once
// The bot's hidden-object player: it taps each hidden item whose icon on
// the task bar is not reached yet, one at a time.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> PickOnStrategy();

}  // namespace salon::autoplay
