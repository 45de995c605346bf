#pragma once
// The bot's box-up player: it plans where every piece fits in the box by
// their outlines, filling the box from its top-left corner, then carries
// the pieces there one at a time with its finger.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> BoxUpStrategy();

}  // namespace salon::autoplay
