#pragma once
// The vivo ad network's three adapters, one per ad kind. They call the ad
// library's Android classes by name and hear back through messages the
// library sends to their scene objects (each object is named like its
// class). The placement ids are settings of the services configuration.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/AndroidBridge.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKInterfaces.h"
#include "game/util/Multicast.h"

namespace salon {

// What the three share: the package info and the calls to their class.
class VivoAdsAdapterBase : public engine::Component {
protected:
    // The setting `name` of the package info ("" when it is not set). A
    // placement id that is not 32 lower-case hexadecimal digits is named in
    // a warning (the id itself never goes to the log).
    std::string PlacementId(const char* name) const;
    static void Call(const char* javaClass, const char* method, const engine::platform::JavaArgs& args = {});
    SDKUnitInfo sdkInfo_;
};

class VivoAdsBannerSDKManager : public VivoAdsAdapterBase, public IBannerAdsManager {
public:
    static constexpr const char* SDK_JAVA_CLASS = "com.vivo.mobilead.UnifiedBannerActivity";
    static constexpr const char* kPlacementSetting = "VIVO_BANNER_KEY";
    static constexpr float kLoadDelay = 3.0f;

    Multicast<BannerEventType, bool> onBannerEvent;
    bool bannerIsShowing = false;  // nothing sets it: the library does not say

    const SDKUnitInfo& sdkInfo() const override { return sdkInfo_; }
    void SetSdkInfo(SDKUnitInfo info) override { sdkInfo_ = std::move(info); }
    void Initial(SDKUnitInfo, int) override {}
    void ShowBanner() override;
    void HideBanner() override;
    bool BannerIsShowing() override { return bannerIsShowing; }
    bool BannerIsAvaliable() override { return true; }
    ListenerHandle AddListener(EventListener listener) override { return onBannerEvent.Add(std::move(listener)); }
    void RemoveListener(ListenerHandle listener) override { onBannerEvent.Remove(listener); }

    // Messages of the library.
    void InitAndLoad();
    void LoadAd();
    static void RegisterMethods(engine::MethodTable& t);
};

class VivoAdsInterSDKManager : public VivoAdsAdapterBase, public IInterAdsManager {
public:
    static constexpr const char* SDK_JAVA_CLASS = "com.vivo.mobilead.UnifiedInterstitialActivity";
    static constexpr const char* kPlacementSetting = "VIVO_INTER_KEY";
    static constexpr float kLoadDelay = 3.0f;

    BoolCallback onInterCloseEvent;  // the pending play request's callback
    Multicast<InterEventType, bool> onInterEvent;
    bool isReady = false;

    const SDKUnitInfo& sdkInfo() const override { return sdkInfo_; }
    void SetSdkInfo(SDKUnitInfo info) override { sdkInfo_ = std::move(info); }
    void Initial(SDKUnitInfo) override {}
    void PlayInter(BoolCallback callback) override;
    void PlayInter(BoolCallback callback, std::string) override { PlayInter(std::move(callback)); }
    bool InterIsAvaliable() override { return isReady; }
    ListenerHandle AddListener(EventListener listener) override { return onInterEvent.Add(std::move(listener)); }
    void RemoveListener(ListenerHandle listener) override { onInterEvent.Remove(listener); }

    // The back key asks the library for its exit offer.
    void Update() override;

    // Messages of the library.
    void InitAndLoad();
    void LoadAd();
    void onAdReady();
    void onAdFailed(std::string error);
    void onAdClose();
    void onExit();
    static void RegisterMethods(engine::MethodTable& t);
};

class VivoAdsVideoSDKManager : public VivoAdsAdapterBase, public IVideoAdsManager {
public:
    static constexpr const char* SDK_JAVA_CLASS = "com.vivo.mobilead.UnifiedRewardVideoActivity";
    static constexpr const char* kPlacementSetting = "VIVO_VIDEO_KEY";
    static constexpr float kLoadDelay = 3.0f;
    static constexpr float kRetryDelay = 15.0f;

    BoolCallback onVideoCloseEvent;  // the pending play request's callback
    Multicast<VideoEventType, bool> onVideoEvent;
    bool isReady = false;

    const SDKUnitInfo& sdkInfo() const override { return sdkInfo_; }
    void SetSdkInfo(SDKUnitInfo info) override { sdkInfo_ = std::move(info); }
    void Initial(SDKUnitInfo) override {}
    void PlayVideo(BoolCallback callback) override;
    void PlayVideo(BoolCallback callback, std::string) override { PlayVideo(std::move(callback)); }
    bool VideoIsAvaliable() override { return isReady; }
    ListenerHandle AddListener(EventListener listener) override { return onVideoEvent.Add(std::move(listener)); }
    void RemoveListener(ListenerHandle listener) override { onVideoEvent.Remove(listener); }

    // Messages of the library.
    void InitAndLoad();
    void LoadAd();
    void onAdReady();
    void onAdFailed(std::string error);
    void onRewardVerify();
    void onAdClose();
    static void RegisterMethods(engine::MethodTable& t);
};

}  // namespace salon
