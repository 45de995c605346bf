#pragma once
// The bot on the dress-up after a face's last level and on the ornament
// collection.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

// Wears at least one ornament on every stage, buys one with coins when the
// balance allows, then goes on stage by stage to the finish button.
std::unique_ptr<ScreenStrategy> DressUpStrategy();
// Leaves the ornament collection by its close button.
std::unique_ptr<ScreenStrategy> OrnamentCollectionStrategy();

}  // namespace salon::autoplay
