#pragma once
// The bot's line-connection player: it reads the board's answer pairs and
// draws each missing one with its finger, picture to picture.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> LineConnectionStrategy();

}  // namespace salon::autoplay
