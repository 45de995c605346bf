#pragma once
// The one way game code reaches outside services: ads, analytics, sharing,
// feedback, leaderboards, store rating and online parameters. Each call goes
// to the adapter the services configuration chose; where none of that kind
// is configured the call does nothing and answers false.
//
// Reach it through Singleton<SDKBinding>::Instance() (or SDKBinding::Get()).
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKFactory.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKInterfaces.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKTypes.h"
#include "game/util/Multicast.h"

namespace salon {

class SDKBinding : public engine::Component {
public:
    static SDKBinding* Get();

    AdapterSlot<IBannerAdsManager> bannerAdsManager;
    AdapterSlot<IInterAdsManager> interAdsManager;
    AdapterSlot<IVideoAdsManager> videoAdsManager;
    // Package name to analytics adapter, in the order they were added.
    std::vector<std::pair<std::string, AdapterSlot<IAnalysticManager>>> analysticSDKDic;
    AdapterSlot<IFeedbackManager> feedbackManager;
    AdapterSlot<IShareManager> shareManager;
    AdapterSlot<IGameCenterManager> gameCenterManager;
    Multicast<BannerEventType, bool> onBannerEvent;
    Multicast<InterEventType, bool> onInterEvent;
    Multicast<VideoEventType, bool> onVideoEvent;
    std::deque<std::function<void()>> actionsQueue;
    static inline bool alreadyInitial = false;

    void Awake() override;
    void Update() override;

    // The player has agreed to the privacy policy: the analytics adapters
    // held back until now start.
    void OnPrivacyAgreed();

    // Runs `action` on the main thread at the next frame.
    void EnqueueAction(std::function<void()> action);

    // --- ads ---
    bool ShowBanner();
    void HideBanner();
    bool PlayInter(BoolCallback callback);
    bool PlayInter(BoolCallback callback, std::string args);
    bool PlayVideo(BoolCallback callback);
    bool PlayVideo(BoolCallback callback, std::string args);
    bool VideoIsAvaliable();
    bool InterIsAvaliable();
    bool BannerIsAvaliable();
    bool BannerIsShowing();

    // --- analytics: false while no analytics adapter is in use ---
    bool Analystic_BuyItem(std::string itemName, int number, double price);
    bool Analystic_UseItem(std::string itemName, int number, double price);
    bool Analystic_BonusCount(int currency, int source);
    bool Analystic_PlayerLevel(int level);
    bool Analystic_StartLevel(std::string levelName);
    bool Analystic_FinishLevel(std::string levelName);
    bool Analystic_FailLevel(std::string levelName);
    bool Analystic_OpenPage(std::string pageName);
    bool Analystic_EventCount(std::string eventID);
    bool Analystic_EventCount(std::string eventID, std::string label);
    bool Analystic_EventCount(std::string eventID, const AnalyticsValues& eventValues);

    // --- user and other services ---
    // Whether the app was first started today (first call ever: yes, and the
    // registration event is sent).
    bool checkNewUser();
    bool Share(ShareContentType contentType, BoolCallback callback);
    bool ShowLeaderBoard();
    bool SubmitScores(std::string LeaderBoardID, long scores);
    bool ShowFeedback();
    bool GetUnreadCount(IntCallback callback);
    bool Review(BoolCallback callback);
    bool ReviewInApp() { return true; }
    bool AlreadyReview();
    bool isNotchScreen() { return false; }
    std::string GetParam(LMParamsType pType, std::string defaultVal);
    int GetParam_Int(LMParamsType pType, int defaultVal);
    // Not served by this build: accepted, and the callbacks are never called.
    void GetServerTime(std::function<void(bool, std::string)> callback);
    void uploadScore(std::string name, int headID, float score);
    void todayRankInfo(std::function<void(bool, std::string)> callback);
    void totalRankInfo(std::function<void(bool, std::string)> callback);

    static constexpr const char* kNewUserKey = "LMNewUser";

private:
    void Initialize();
    void InitSDKByConfig(SDKConfigData& config);
    void CreateAnalytics(const SDKUnitState& state);
    // Analytics packages waiting for the privacy consent.
    std::vector<SDKUnitState> deferredAnalytics_;
    void OnBannerEvent(BannerEventType type, bool state);
    void OnInterEvent(InterEventType type, bool state);
    void OnVideoEvent(VideoEventType type, bool state);
    template <class Fn>
    bool ForEachAnalytics(Fn fn);
    bool initialized_ = false;
};

}  // namespace salon
