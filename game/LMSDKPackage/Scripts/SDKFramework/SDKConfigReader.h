#pragma once
// Reads the services configuration: which service packages this build uses
// and, for ad packages, which kinds of ad.
#include <string>
#include <string_view>

#include "game/LMSDKPackage/Scripts/SDKFramework/SDKTypes.h"

namespace salon {

class SDKConfigReader {
public:
    // The built-in list with the configuration resource applied; nothing is
    // selected when the resource is missing or unreadable.
    static SDKConfigData ReadConfigData();
    // The same from configuration text (a bad text is an error line and the
    // built-in list unchanged).
    static SDKConfigData ReadConfigText(std::string_view text, std::string_view context);
    // One entry per known package in number order, nothing selected.
    static SDKConfigData GetInitConfigData();
    // The first theme, in number order, whose name occurs in `text`.
    static SDKPackageTheme GetSDKPackageTheme(std::string_view text);
    // "Configs/SDKConfig": the resource path of the configuration.
    static std::string ConfigResourcePath();
};

}  // namespace salon
