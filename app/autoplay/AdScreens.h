#pragma once
// The bot on the privacy consent of a first start and on the ads the
// desktop ad network draws over the game.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"

namespace salon::autoplay {

// Agrees to the privacy policy by its agree button.
std::unique_ptr<ScreenStrategy> PrivacyPolicyStrategy();
// Watches a rewarded video to its reward and closes it, closes an
// interstitial once its close button shows, and stays in the game when the
// exit offer is up.
std::unique_ptr<ScreenStrategy> AdPanelsStrategy();

}  // namespace salon::autoplay
