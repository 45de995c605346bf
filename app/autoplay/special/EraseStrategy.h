#pragma once
// The bot's erase player: it puts the finger down on the cover and, without
// lifting, sweeps it row by row across the cover until enough of it is
// rubbed away; texels a row missed are fetched one by one at the end.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> EraseStrategy();

}  // namespace salon::autoplay
