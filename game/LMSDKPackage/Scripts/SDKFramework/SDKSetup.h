#pragma once
// The services layer's part of the game's start-up: the types the facade
// creates by name, and the desktop stand-in of the ad library.
#include <string_view>

#include "engine/platform/DesktopAdNetwork.h"

namespace salon {

// The facade, the rate-us service, the analytics and ad adapters, the
// privacy consent and its web view.
void RegisterSDKTypes();

// The desktop ad network in `mode`, answering the vivo library's classes
// and addressing the adapters' objects.
void InstallDesktopAds(engine::platform::DesktopAdMode mode);

// The setting "DESKTOP_ADS" of the VivoAds package ("reward" when unset or
// not a mode, with a warning for the latter).
engine::platform::DesktopAdMode DesktopAdsModeFromSettings();

}  // namespace salon
