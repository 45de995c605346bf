/*
 * Holds the vocabulary and the records that the services layer shares. The enums number the
 * package themes, packages, ad events, share contents and online parameters, and the ENUM_NAMES
 * tables at the end pair their values with text. A configuration is a list of SDKUnitState
 * entries, each joining the settings handed to an adapter with the flags that say what is in use.
 * The flags change only through setters, which pass through one private method that notifies the
 * listeners.
 */
#pragma once
// The services layer's kinds and configuration records.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/util/Multicast.h"

namespace salon {

// The numbers are written out and skip 1, so Share is 2 and not 1. Keep them when adding a theme:
// letting the compiler number the list would shift every value after Analystic.
enum class SDKPackageTheme { Analystic = 0, Share = 2, Ads = 3, Feedback = 4, Leaderboard = 5, Unidentify = 6 };

// The known service packages: a theme name, an underscore, a package name.
enum class SDKPackageType {
    // The part before the underscore is spelled like an SDKPackageTheme name, so Ads_VivoAds
    // splits into the theme Ads and the package VivoAds. The numbers run on across the themes and
    // are not theme numbers: Share_WeChat is 5, while the theme Share is 2.
    Analystic_Umeng = 0,
    Analystic_Firebase = 1,
    Analystic_Flurry = 2,
    Analystic_AppsFlyer = 3,
    Analystic_TalkingData = 4,
    Share_WeChat = 5,
    Share_Facebook = 6,
    Share_NativeShare = 7,
    Feedback_Helpshift = 8,
    Feedback_Zendesk = 9,
    Leaderboard_GooglePlay = 10,
    Leaderboard_GameCenter = 11,
    Ads_Admob = 12,
    Ads_FacebookAds = 13,
    Ads_Vungle = 14,
    Ads_UnityAds = 15,
    Ads_IronSource = 16,
    Ads_TesselAds = 17,
    Ads_VivoAds = 18,
    Ads_OppoAds = 19,
    Ads_Pangle = 20,
    Ads_Mintegral = 21,
    Ads_AppLovin = 22,
    Ads_Tapjoy = 23,
    // Unidentify has no underscore, so code that splits a name at the underscore has to allow for
    // its absence.
    Unidentify = 24,
};

// The three ad event enums use the same numbers for different moments: 2 is a hidden banner but a
// closed interstitial or video. They are separate types so that one kind's event cannot be passed
// as another's.
enum class BannerEventType { OnBannerLoaded = 0, OnBannerShow = 1, OnBannerHide = 2 };
enum class InterEventType { OnInterLoaded = 0, OnInterPlay = 1, OnInterClose = 2 };
enum class VideoEventType { OnVideoLoaded = 0, OnVideoPlay = 1, OnVideoClose = 2 };
enum class ShareContentType { LocalImage = 0, ScreenShot = 1 };

// Online parameters by name.
enum class LMParamsType {
    // The Inter_ and Video_ entries are numbered apart from SDKPackageType: Video_Vungle is 9
    // here, while Ads_Vungle is 14 there. Convert between the two by name, never by number.
    AppVersion = 0,
    RateUs = 1,
    CrashReport = 2,
    CrossPromotion = 3,
    Inter_TesselAds = 4,
    Inter_Admob = 5,
    Inter_Vungle = 6,
    Inter_Facebook = 7,
    Video_TesselAds = 8,
    Video_Vungle = 9,
    Video_Facebook = 10,
    ShowBanner = 11,
    InterCount = 12,
    MiniProgram = 13,
    VerifyMode = 14,
};

// What an adapter is handed when it starts. `settings` are the package's
// build settings from the configuration (keys, channel), never written in
// code and never logged.
struct SDKUnitInfo {
    // Both members start empty, so a default record means no version and no settings; a reader has
    // to handle a missing key.
    std::string version;
    std::map<std::string, std::string> settings;
};

// One service package and whether (and for ads, which kinds) it is in use.
// Changing a flag tells the listeners (sdkType, selected).
class SDKUnitState {
public:
    using Listener = Multicast<const std::string&, bool>::Listener;
    using Handle = Multicast<const std::string&, bool>::Handle;

    // These four members are plain data: writing to them notifies nobody, unlike the flags below.
    SDKUnitInfo sdkInfo;
    SDKPackageTheme sdkTheme = SDKPackageTheme::Unidentify;
    std::string sdkType;  // the whole package name, "Ads_VivoAds"
    std::string sdkName;  // the part behind the underscore, "VivoAds"

    // Each getter reports its own flag alone. A new entry has bannerSelected() true while
    // selected() is false, so code asking whether a banner is in use has to check both.
    bool selected() const { return selected_; }
    bool bannerSelected() const { return bannerSelected_; }
    bool interSelected() const { return interSelected_; }
    bool videoSelected() const { return videoSelected_; }
    // Setting the value a flag already has is silent: SetSelected(true) twice on a new entry
    // notifies once.
    void SetSelected(bool v) { Change(selected_, v); }
    void SetBannerSelected(bool v) { Change(bannerSelected_, v); }
    void SetInterSelected(bool v) { Change(interSelected_, v); }
    void SetVideoSelected(bool v) { Change(videoSelected_, v); }

    // Keep the returned handle: it is what RemoveListener needs to take this listener off again.
    Handle AddListener(Listener listener) { return onChange_.Add(std::move(listener)); }
    void RemoveListener(Handle handle) { onChange_.Remove(handle); }

private:
    // The flag comes in by reference, so one method serves all four setters and the comparison and
    // the notification cannot drift apart.
    void Change(bool& flag, bool value) {
        if (flag == value) return;
        // Stored before the listeners run, so a listener that reads the getters sees the new
        // value.
        flag = value;
        // Listeners get the package's main flag whichever flag changed. With Ads_VivoAds selected,
        // SetBannerSelected(false) sends ("Ads_VivoAds", true); a listener reads bannerSelected()
        // to learn about the kind.
        onChange_.Invoke(sdkType, selected_);
    }
    // A package starts unused but with its ad kinds on, so selecting it enables all three unless
    // they were turned off separately.
    bool selected_ = false;
    bool bannerSelected_ = true;
    bool interSelected_ = true;
    bool videoSelected_ = true;
    Multicast<const std::string&, bool> onChange_;
};

struct SDKConfigData {
    // A plain list with no index and no check for duplicates: finding a package means walking it
    // and comparing sdkName or sdkType.
    std::vector<SDKUnitState> allState;
};

}  // namespace salon

// These tables stand outside the namespace, hence the full names. The texts repeat the enumerators
// letter for letter, odd spellings included. A new enumerator needs a pair here as well, since the
// macro sees only the pairs it is given.
ENUM_NAMES(salon::SDKPackageTheme, {salon::SDKPackageTheme::Analystic, "Analystic"},
           {salon::SDKPackageTheme::Share, "Share"}, {salon::SDKPackageTheme::Ads, "Ads"},
           {salon::SDKPackageTheme::Feedback, "Feedback"}, {salon::SDKPackageTheme::Leaderboard, "Leaderboard"},
           {salon::SDKPackageTheme::Unidentify, "Unidentify"})
ENUM_NAMES(salon::SDKPackageType, {salon::SDKPackageType::Analystic_Umeng, "Analystic_Umeng"},
           {salon::SDKPackageType::Analystic_Firebase, "Analystic_Firebase"},
           {salon::SDKPackageType::Analystic_Flurry, "Analystic_Flurry"},
           {salon::SDKPackageType::Analystic_AppsFlyer, "Analystic_AppsFlyer"},
           {salon::SDKPackageType::Analystic_TalkingData, "Analystic_TalkingData"},
           {salon::SDKPackageType::Share_WeChat, "Share_WeChat"},
           {salon::SDKPackageType::Share_Facebook, "Share_Facebook"},
           {salon::SDKPackageType::Share_NativeShare, "Share_NativeShare"},
           {salon::SDKPackageType::Feedback_Helpshift, "Feedback_Helpshift"},
           {salon::SDKPackageType::Feedback_Zendesk, "Feedback_Zendesk"},
           {salon::SDKPackageType::Leaderboard_GooglePlay, "Leaderboard_GooglePlay"},
           {salon::SDKPackageType::Leaderboard_GameCenter, "Leaderboard_GameCenter"},
           {salon::SDKPackageType::Ads_Admob, "Ads_Admob"},
           {salon::SDKPackageType::Ads_FacebookAds, "Ads_FacebookAds"},
           {salon::SDKPackageType::Ads_Vungle, "Ads_Vungle"}, {salon::SDKPackageType::Ads_UnityAds, "Ads_UnityAds"},
           {salon::SDKPackageType::Ads_IronSource, "Ads_IronSource"},
           {salon::SDKPackageType::Ads_TesselAds, "Ads_TesselAds"},
           {salon::SDKPackageType::Ads_VivoAds, "Ads_VivoAds"}, {salon::SDKPackageType::Ads_OppoAds, "Ads_OppoAds"},
           {salon::SDKPackageType::Ads_Pangle, "Ads_Pangle"},
           {salon::SDKPackageType::Ads_Mintegral, "Ads_Mintegral"},
           {salon::SDKPackageType::Ads_AppLovin, "Ads_AppLovin"}, {salon::SDKPackageType::Ads_Tapjoy, "Ads_Tapjoy"},
           {salon::SDKPackageType::Unidentify, "Unidentify"})
ENUM_NAMES(salon::BannerEventType, {salon::BannerEventType::OnBannerLoaded, "OnBannerLoaded"},
           {salon::BannerEventType::OnBannerShow, "OnBannerShow"},
           {salon::BannerEventType::OnBannerHide, "OnBannerHide"})
ENUM_NAMES(salon::InterEventType, {salon::InterEventType::OnInterLoaded, "OnInterLoaded"},
           {salon::InterEventType::OnInterPlay, "OnInterPlay"}, {salon::InterEventType::OnInterClose, "OnInterClose"})
ENUM_NAMES(salon::VideoEventType, {salon::VideoEventType::OnVideoLoaded, "OnVideoLoaded"},
           {salon::VideoEventType::OnVideoPlay, "OnVideoPlay"}, {salon::VideoEventType::OnVideoClose, "OnVideoClose"})
ENUM_NAMES(salon::ShareContentType, {salon::ShareContentType::LocalImage, "LocalImage"},
           {salon::ShareContentType::ScreenShot, "ScreenShot"})
ENUM_NAMES(salon::LMParamsType, {salon::LMParamsType::AppVersion, "AppVersion"},
           {salon::LMParamsType::RateUs, "RateUs"}, {salon::LMParamsType::CrashReport, "CrashReport"},
           {salon::LMParamsType::CrossPromotion, "CrossPromotion"},
           {salon::LMParamsType::Inter_TesselAds, "Inter_TesselAds"},
           {salon::LMParamsType::Inter_Admob, "Inter_Admob"}, {salon::LMParamsType::Inter_Vungle, "Inter_Vungle"},
           {salon::LMParamsType::Inter_Facebook, "Inter_Facebook"},
           {salon::LMParamsType::Video_TesselAds, "Video_TesselAds"},
           {salon::LMParamsType::Video_Vungle, "Video_Vungle"},
           {salon::LMParamsType::Video_Facebook, "Video_Facebook"},
           {salon::LMParamsType::ShowBanner, "ShowBanner"}, {salon::LMParamsType::InterCount, "InterCount"},
           {salon::LMParamsType::MiniProgram, "MiniProgram"}, {salon::LMParamsType::VerifyMode, "VerifyMode"})
