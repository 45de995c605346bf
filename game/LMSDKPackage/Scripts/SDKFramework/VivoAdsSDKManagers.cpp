/*
 * Drives the banner, interstitial and rewarded video through static calls on the ad library's Java
 * classes. InitAndLoad passes the placement id and schedules the first LoadAd; afterwards the
 * library's messages arrive as the on... methods. For the interstitial and the video these keep
 * isReady up to date and answer the callback stored by the last play request. Results come only
 * through those messages, as the Java calls return nothing here.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/VivoAdsSDKManagers.h"

#include <regex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace salon {

using engine::Debug;
using engine::platform::AndroidJavaClass;
using engine::platform::JavaArgs;

namespace {

// The callback as it is now: it may be replaced while it runs.
void Answer(const BoolCallback& pending, bool value) {
    if (!pending) return;
    BoolCallback call = pending;
    call(value);
}

}  // namespace

// A missing or misshapen id only causes a warning; it is still returned and passed to the library.
std::string VivoAdsAdapterBase::PlacementId(const char* name) const {
    auto it = sdkInfo_.settings.find(name);
    const std::string id = it == sdkInfo_.settings.end() ? std::string() : it->second;
    static const std::regex shape("[0-9a-f]{32}");
    if (id.empty())
        Debug::LogWarning(std::string("Ads: no ") + name + " in the services configuration");
    else if (!std::regex_match(id, shape))
        Debug::LogWarning(std::string("Ads: the configured ") + name + " is not 32 lower-case hexadecimal digits");
    return id;
}

void VivoAdsAdapterBase::Call(const char* javaClass, const char* method, const JavaArgs& args) {
    // A failed call is an ad that does not come: the caller hears nothing
    // more, and the game goes on.
    try {
        // Looking up the class is inside the try as well, so a missing class is handled like a
        // failing method.
        AndroidJavaClass handle(javaClass);
        handle.CallStatic(method, args);
    } catch (const engine::platform::AndroidJavaException& e) {
        Debug::LogWarning(std::string("Ads: ") + javaClass + "." + method + " failed: " + e.what());
    }
}

// --- banner ---

void VivoAdsBannerSDKManager::InitAndLoad() {
    // Only the banner also hands over the player's view.
    Call(SDK_JAVA_CLASS, "initAdParams",
         {PlacementId(kPlacementSetting), engine::platform::AndroidBridge::CurrentPlayerView()});
    // The load is scheduled by name, so "LoadAd" has to stay in RegisterMethods below.
    Invoke("LoadAd", kLoadDelay);
}

void VivoAdsBannerSDKManager::LoadAd() { Call(SDK_JAVA_CLASS, "loadAd"); }

void VivoAdsBannerSDKManager::ShowBanner() { Call(SDK_JAVA_CLASS, "showBanner"); }

void VivoAdsBannerSDKManager::HideBanner() { Call(SDK_JAVA_CLASS, "hideBanner"); }

void VivoAdsBannerSDKManager::RegisterMethods(engine::MethodTable& t) {
    t.Add("InitAndLoad", &VivoAdsBannerSDKManager::InitAndLoad);
    t.Add("LoadAd", &VivoAdsBannerSDKManager::LoadAd);
}

// --- interstitial ---

void VivoAdsInterSDKManager::InitAndLoad() {
    Call(SDK_JAVA_CLASS, "initAdParams", {PlacementId(kPlacementSetting)});
    Invoke("LoadAd", kLoadDelay);
}

void VivoAdsInterSDKManager::LoadAd() {
    Debug::Log("vivo加载插页视频");
    Call(SDK_JAVA_CLASS, "loadVieoAd");
}

void VivoAdsInterSDKManager::PlayInter(BoolCallback callback) {
    // Stored before the Java calls, so a message that arrives during them answers this request.
    // Only one request is held; a new one replaces it.
    onInterCloseEvent = std::move(callback);
    if (!isReady) {
        Debug::Log("没有插屏，直接加载下一个");
        LoadAd();
    }
    Call(SDK_JAVA_CLASS, "showVideoAd");
}

void VivoAdsInterSDKManager::Update() {
    // This only asks for the exit offer; the game quits when the library sends onExit.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Call(SDK_JAVA_CLASS, "OnExit");
}

void VivoAdsInterSDKManager::onAdReady() {
    Debug::Log("vivo加载插页视频成功");
    isReady = true;
}

// No retry is scheduled here: with isReady false, the next PlayInter starts a new load.
void VivoAdsInterSDKManager::onAdFailed(std::string error) {
    Debug::Log("vivo加载插页视频失败");
    (void)error;
    Answer(onInterCloseEvent, false);
    isReady = false;
}

void VivoAdsInterSDKManager::onAdClose() {
    Debug::Log("vivo关闭插页视频");
    // For an interstitial, closing is success: there is no reward to verify.
    Answer(onInterCloseEvent, true);
    // Cleared before LoadAd, so a ready message that comes during the load call is not
    // overwritten.
    isReady = false;
    LoadAd();
}

void VivoAdsInterSDKManager::onExit() {
    Debug::Log("Leaving the game from the exit offer");
    engine::Application::Quit();
}

// The library's messages and Invoke find methods by these texts, so a renamed method has to keep
// its text or the sender has to change too.
void VivoAdsInterSDKManager::RegisterMethods(engine::MethodTable& t) {
    t.Add("InitAndLoad", &VivoAdsInterSDKManager::InitAndLoad);
    t.Add("LoadAd", &VivoAdsInterSDKManager::LoadAd);
    t.Add("onAdReady", &VivoAdsInterSDKManager::onAdReady);
    t.Add("onAdFailed", &VivoAdsInterSDKManager::onAdFailed);
    t.Add("onAdClose", &VivoAdsInterSDKManager::onAdClose);
    t.Add("onExit", &VivoAdsInterSDKManager::onExit);
}

// --- rewarded video ---

void VivoAdsVideoSDKManager::InitAndLoad() {
    Call(SDK_JAVA_CLASS, "initAdParams", {PlacementId(kPlacementSetting)});
    Invoke("LoadAd", kLoadDelay);
}

void VivoAdsVideoSDKManager::LoadAd() {
    Debug::Log("vivo加载激励视频");
    Call(SDK_JAVA_CLASS, "loadAd");
}

void VivoAdsVideoSDKManager::PlayVideo(BoolCallback callback) {
    onVideoCloseEvent = std::move(callback);
    // Readiness is not checked here; a caller can ask VideoIsAvaliable first.
    Call(SDK_JAVA_CLASS, "showAd");
}

void VivoAdsVideoSDKManager::onAdReady() {
    Debug::Log("vivo加载激励视频成功");
    isReady = true;
}

void VivoAdsVideoSDKManager::onAdFailed(std::string error) {
    Debug::Log("vivo加载激励视频失败" + error);
    Answer(onVideoCloseEvent, false);
    isReady = false;
    // Any waiting load is cancelled first, so only one stays scheduled. Failures at 0 and 5 give
    // one load at 20, not loads at 15 and 20.
    CancelInvoke("LoadAd");
    Invoke("LoadAd", kRetryDelay);
}

void VivoAdsVideoSDKManager::onRewardVerify() {
    Debug::Log("vivo激励视频奖励生效");
    // The reward is answered here and not in onAdClose, so closing the video does not grant it by
    // itself.
    Answer(onVideoCloseEvent, true);
}

void VivoAdsVideoSDKManager::onAdClose() {
    Debug::Log("vivo激励视频关闭");
    // The shown video is used up, so isReady stays false until the next onAdReady.
    isReady = false;
    LoadAd();
}

void VivoAdsVideoSDKManager::RegisterMethods(engine::MethodTable& t) {
    t.Add("InitAndLoad", &VivoAdsVideoSDKManager::InitAndLoad);
    t.Add("LoadAd", &VivoAdsVideoSDKManager::LoadAd);
    t.Add("onAdReady", &VivoAdsVideoSDKManager::onAdReady);
    t.Add("onAdFailed", &VivoAdsVideoSDKManager::onAdFailed);
    t.Add("onRewardVerify", &VivoAdsVideoSDKManager::onRewardVerify);
    t.Add("onAdClose", &VivoAdsVideoSDKManager::onAdClose);
}

}  // namespace salon
