/*
 * Ties the services layer to the engine at start-up. One function registers the component types
 * under text names, one describes the ad library's classes and the receiving objects to the
 * desktop ad network, and one takes the ad mode from the services configuration. The mode that is
 * read has the type InstallDesktopAds takes, so a caller can pass it straight on.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/WebView.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/UmengSDKManager.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/VivoAdsSDKManagers.h"

namespace salon {

void RegisterSDKTypes() {
    using engine::TypeRegistry;
    // The text is the key a type is created by, so renaming a class in C++ does not change it; the
    // two are kept equal by hand.
    TypeRegistry::Register<SDKBinding>("SDKBinding");
    TypeRegistry::Register<SDKRateUs>("SDKRateUs");
    TypeRegistry::Register<UmengSDKManager>("UmengSDKManager");
    TypeRegistry::Register<VivoAdsBannerSDKManager>("VivoAdsBannerSDKManager");
    TypeRegistry::Register<VivoAdsInterSDKManager>("VivoAdsInterSDKManager");
    TypeRegistry::Register<VivoAdsVideoSDKManager>("VivoAdsVideoSDKManager");
    TypeRegistry::Register<PrivacyPolicy>("PrivacyPolicy");
    TypeRegistry::Register<engine::platform::WebView>("WebView");
}

void InstallDesktopAds(engine::platform::DesktopAdMode mode) {
    engine::platform::DesktopAdSetup setup;
    setup.mode = mode;
    // The class names come from the adapters' own constants, so the network answers exactly the
    // names the adapters call.
    setup.appClass = PrivacyPolicy::kAppClass;
    setup.bannerClass = VivoAdsBannerSDKManager::SDK_JAVA_CLASS;
    setup.interClass = VivoAdsInterSDKManager::SDK_JAVA_CLASS;
    setup.videoClass = VivoAdsVideoSDKManager::SDK_JAVA_CLASS;
    // Receivers are scene object names, not Java classes. They are spelled like the registered
    // type names, and a message reaches an adapter only while its object carries this name.
    setup.bannerReceiver = "VivoAdsBannerSDKManager";
    setup.interReceiver = "VivoAdsInterSDKManager";
    setup.videoReceiver = "VivoAdsVideoSDKManager";
    engine::platform::DesktopAdNetwork::Install(setup);
}

engine::platform::DesktopAdMode DesktopAdsModeFromSettings() {
    // Reward stands when there is no VivoAds entry, or when its setting is missing or empty;
    // neither case logs a warning.
    engine::platform::DesktopAdMode mode = engine::platform::DesktopAdMode::Reward;
    for (const SDKUnitState& s : SDKConfigReader::ReadConfigData().allState) {
        if (s.sdkName != "VivoAds") continue;
        auto it = s.sdkInfo.settings.find("DESKTOP_ADS");
        if (it == s.sdkInfo.settings.end() || it->second.empty()) break;
        if (!engine::platform::ParseDesktopAdMode(it->second, &mode))
            engine::Debug::LogWarning("The setting DESKTOP_ADS \"" + it->second + "\" is not an ad mode; ads reward");
    }
    return mode;
}

}  // namespace salon
