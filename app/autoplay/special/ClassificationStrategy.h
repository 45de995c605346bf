#pragma once
// The bot's classification player: it carries each loose article to the box
// of its kind that still has a free place.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

std::unique_ptr<ScreenStrategy> ClassificationStrategy();

}  // namespace salon::autoplay
