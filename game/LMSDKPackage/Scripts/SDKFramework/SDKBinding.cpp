/*
 * Starts the service adapters the configuration selects, then stands between them and the game.
 * Awake settles on one facade that outlives scene loads; its set-up reads the configuration and
 * fills a slot per kind of service, while analytics adapters go into a list and may have to wait
 * for the player's consent. A game call looks into its slot and passes its arguments on if an
 * adapter is there. Ad events travel the other way, from adapter to facade to the game's
 * listeners, and queued actions run in Update.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/LMParamManager.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"
#include "game/util/Singleton.h"

namespace salon {

using engine::Debug;

namespace {

std::string StateText(bool state) { return state ? "True" : "False"; }

// Fixed-width digits: month 3 and day 7 come out as "0307" after the four-digit year, eight
// characters plus the terminator. checkNewUser compares this text with a stored one, so with
// another format here the values already saved on devices would no longer match.
std::string TodayText() {
    engine::DateTime now = engine::DateTime::Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.Year(), now.Month(), now.Day());
    return buf;
}

}  // namespace

SDKBinding* SDKBinding::Get() { return Singleton<SDKBinding>::Instance(); }

void SDKBinding::Awake() {
    // A second facade (one that came with a reloaded scene) removes itself;
    // the first keeps its adapters. A facade whose predecessor is gone takes
    // over instead of leaving the game without one.
    SDKBinding* current = Singleton<SDKBinding>::Peek();
    if (current && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Registered before Initialize, so that code asking for the singleton while the adapters are
    // being made gets this facade.
    Singleton<SDKBinding>::SetInstance(this);
    engine::DontDestroyOnLoad(gameObject());
    // The flag belongs to this component: a second Awake on it keeps the adapters it has, while a
    // facade that takes over from a lost one starts with false and builds its own set.
    if (!initialized_) {
        Initialize();
        initialized_ = true;
    }
    alreadyInitial = true;
}

void SDKBinding::Initialize() {
    SDKConfigData config = SDKConfigReader::ReadConfigData();
    // Made whatever the configuration selects, since rating needs no configured package.
    engine::GameObject* rateUs = engine::GameObject::Create("SDKRateUs");
    rateUs->AddComponent<SDKRateUs>();
    engine::DontDestroyOnLoad(rateUs);
    InitSDKByConfig(config);
}

// Walks the entries in list order and creates adapters for the selected ones. Apart from
// analytics, a slot holds a single adapter, so when two selected entries fill the same slot the
// later one decides what game calls reach. If the factory finds no class, the slot stays empty,
// set-up is skipped by the null test, and later calls answer false.
void SDKBinding::InitSDKByConfig(SDKConfigData& config) {
    // Adapters may outlive this facade; their events reach it only while it lives.
    engine::Ref<SDKBinding> self(this);
    for (auto& state : config.allState) {
        if (!state.selected()) continue;
        // A reference into the configuration, which is gone once Initialize returns; the adapters'
        // Initial takes the info by value, so they hold nothing that points back here.
        const SDKUnitInfo& info = state.sdkInfo;
        switch (state.sdkTheme) {
            case SDKPackageTheme::Analystic:
                // Nothing is recorded before the player has agreed to the
                // privacy policy: the adapter starts with the consent.
                if (PrivacyPolicy::Agreed())
                    CreateAnalytics(state);
                else
                    deferredAnalytics_.push_back(state);
                break;
            case SDKPackageTheme::Share:
                // The true keeps the adapter's object through scene loads, like the facade's own.
                // Without it the slot would read as none after the next scene change.
                shareManager = SDKFactory::CreateSceneInstance<IShareManager>(
                    SDKFactory::GetSDKClassName(state.sdkName), true);
                if (shareManager) shareManager->Initial(info);
                break;
            case SDKPackageTheme::Ads:
                // An ad package can have a separate adapter class for each kind of ad. With an
                // sdkName of "Foo" the names looked up are "FooInterSDKManager",
                // "FooVideoSDKManager" and "FooBannerSDKManager"; one that is not registered
                // leaves only its own slot empty.
                if (state.interSelected()) {
                    interAdsManager = SDKFactory::CreateSceneInstance<IInterAdsManager>(
                        SDKFactory::GetSDKClassName(state.sdkName + "Inter"), true);
                    if (interAdsManager) {
                        interAdsManager->Initial(info);
                        // The handle AddListener returns is not kept, so this listener is never
                        // removed from here; the test of self is what stops the forwarding once
                        // the facade is gone.
                        interAdsManager->AddListener([self](InterEventType t, bool s) {
                            if (self) self->OnInterEvent(t, s);
                        });
                    }
                }
                if (state.videoSelected()) {
                    videoAdsManager = SDKFactory::CreateSceneInstance<IVideoAdsManager>(
                        SDKFactory::GetSDKClassName(state.sdkName + "Video"), true);
                    if (videoAdsManager) {
                        videoAdsManager->Initial(info);
                        videoAdsManager->AddListener([self](VideoEventType t, bool s) {
                            if (self) self->OnVideoEvent(t, s);
                        });
                    }
                }
                if (state.bannerSelected()) {
                    bannerAdsManager = SDKFactory::CreateSceneInstance<IBannerAdsManager>(
                        SDKFactory::GetSDKClassName(state.sdkName + "Banner"), true);
                    if (bannerAdsManager) {
                        bannerAdsManager->Initial(info, 1);
                        bannerAdsManager->AddListener([self](BannerEventType t, bool s) {
                            if (self) self->OnBannerEvent(t, s);
                        });
                        // Starts the banner hidden, so that it appears only when the game calls
                        // ShowBanner.
                        bannerAdsManager->HideBanner();
                    }
                }
                break;
            case SDKPackageTheme::Feedback:
                feedbackManager = SDKFactory::CreateSceneInstance<IFeedbackManager>(
                    SDKFactory::GetSDKClassName(state.sdkName), true);
                if (feedbackManager) feedbackManager->Initial(info);
                break;
            case SDKPackageTheme::Leaderboard:
                gameCenterManager = SDKFactory::CreateSceneInstance<IGameCenterManager>(
                    SDKFactory::GetSDKClassName(state.sdkName), true);
                if (gameCenterManager) gameCenterManager->Initial(info);
                break;
            // A theme without a case of its own creates nothing; the loop goes on with the next
            // entry.
            default:
                Debug::Log("SDKPackageTheme不存在该类型");
                break;
        }
    }
}

// Files the adapter under its package name: a name already in the list has its slot replaced in
// place, a new one goes to the end. Runs during set-up when consent was given earlier, or from
// OnPrivacyAgreed. A failed creation leaves the list as it was.
void SDKBinding::CreateAnalytics(const SDKUnitState& state) {
    auto a = SDKFactory::CreateSceneInstance<IAnalysticManager>(SDKFactory::GetSDKClassName(state.sdkName), true);
    if (!a) return;
    a->Initial(state.sdkInfo);
    for (auto& [name, slot] : analysticSDKDic)
        if (name == state.sdkName) {
            slot = a;
            return;
        }
    analysticSDKDic.emplace_back(state.sdkName, a);
}

// The waiting entries are full copies, as the configuration they came from no longer exists.
// Swapping them out first empties the member before any adapter starts, so a repeated call finds
// nothing and creates no second set.
void SDKBinding::OnPrivacyAgreed() {
    std::vector<SDKUnitState> waiting;
    waiting.swap(deferredAnalytics_);
    for (const SDKUnitState& state : waiting) CreateAnalytics(state);
}

// Runs queued actions in order of arrival. Each is moved out and popped before it is called, so it
// can enqueue more without touching the element being run; the loop tests the live queue, so those
// run in this same pass.
void SDKBinding::Update() {
    while (!actionsQueue.empty()) {
        auto action = std::move(actionsQueue.front());
        actionsQueue.pop_front();
        if (action) action();
    }
}

void SDKBinding::EnqueueAction(std::function<void()> action) {
    if (action) actionsQueue.push_back(std::move(action));
}

// --- events ---

void SDKBinding::OnBannerEvent(BannerEventType type, bool state) {
    // Game listeners are called first and the log line follows, so whatever a listener logs
    // appears above the event that caused it. The other two event handlers keep the same order.
    if (onBannerEvent.HasListeners()) onBannerEvent.Invoke(type, state);
    Debug::Log(std::string(engine::EnumName(type)) + "  " + StateText(state));
}

void SDKBinding::OnInterEvent(InterEventType type, bool state) {
    if (onInterEvent.HasListeners()) onInterEvent.Invoke(type, state);
    Debug::Log(std::string(engine::EnumName(type)) + "  " + StateText(state));
}

void SDKBinding::OnVideoEvent(VideoEventType type, bool state) {
    if (onVideoEvent.HasListeners()) onVideoEvent.Invoke(type, state);
    Debug::Log(std::string(engine::EnumName(type)) + "  " + StateText(state));
}

// --- ads ---

bool SDKBinding::ShowBanner() {
    // Asks for availability as well, so false means either no adapter or no banner ready. The Play
    // calls below test only for an adapter.
    IBannerAdsManager* b = bannerAdsManager.get();
    if (!b || !b->BannerIsAvaliable()) return false;
    b->ShowBanner();
    return true;
}

void SDKBinding::HideBanner() {
    if (IBannerAdsManager* b = bannerAdsManager.get()) b->HideBanner();
}

// True means the request was handed to the adapter, not that an ad was shown. On false the
// callback is dropped without being called, so a caller waiting on it has to continue by itself.
// PlayVideo follows the same rule.
bool SDKBinding::PlayInter(BoolCallback callback) {
    IInterAdsManager* a = interAdsManager.get();
    if (!a) return false;
    a->PlayInter(std::move(callback));
    return true;
}

bool SDKBinding::PlayInter(BoolCallback callback, std::string args) {
    IInterAdsManager* a = interAdsManager.get();
    if (!a) return false;
    a->PlayInter(std::move(callback), std::move(args));
    return true;
}

bool SDKBinding::PlayVideo(BoolCallback callback) {
    IVideoAdsManager* a = videoAdsManager.get();
    if (!a) return false;
    a->PlayVideo(std::move(callback));
    return true;
}

bool SDKBinding::PlayVideo(BoolCallback callback, std::string args) {
    IVideoAdsManager* a = videoAdsManager.get();
    if (!a) return false;
    a->PlayVideo(std::move(callback), std::move(args));
    return true;
}

// Gives one answer for two cases, no adapter and an adapter with nothing ready; callers cannot
// tell them apart.
bool SDKBinding::VideoIsAvaliable() {
    IVideoAdsManager* a = videoAdsManager.get();
    return a && a->VideoIsAvaliable();
}

bool SDKBinding::InterIsAvaliable() {
    IInterAdsManager* a = interAdsManager.get();
    return a && a->InterIsAvaliable();
}

bool SDKBinding::BannerIsAvaliable() {
    IBannerAdsManager* a = bannerAdsManager.get();
    return a && a->BannerIsAvaliable();
}

bool SDKBinding::BannerIsShowing() {
    IBannerAdsManager* a = bannerAdsManager.get();
    return a && a->BannerIsShowing();
}

// --- analytics ---

template <class Fn>
bool SDKBinding::ForEachAnalytics(Fn fn) {
    // Stays false when the list is empty, as it is before consent, and when every listed adapter's
    // object is gone. One live adapter is enough for true; dead slots are passed over but stay in
    // the list.
    bool any = false;
    for (auto& [name, slot] : analysticSDKDic)
        if (IAnalysticManager* a = slot.get()) {
            fn(*a);
            any = true;
        }
    return any;
}

// The lambda passes itemName as it is, so each adapter's by-value parameter gets its own copy.
// Moving it instead would leave the second adapter with an emptied string; the same holds for the
// other text arguments below.
bool SDKBinding::Analystic_BuyItem(std::string itemName, int number, double price) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.BuyItem(itemName, number, price); });
}
bool SDKBinding::Analystic_UseItem(std::string itemName, int number, double price) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.UseItem(itemName, number, price); });
}
bool SDKBinding::Analystic_BonusCount(int currency, int source) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.BonusCount(currency, source); });
}
bool SDKBinding::Analystic_PlayerLevel(int level) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.PlayerLevel(level); });
}
bool SDKBinding::Analystic_StartLevel(std::string levelName) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.StartLevel(levelName); });
}
bool SDKBinding::Analystic_FinishLevel(std::string levelName) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.FinishLevel(levelName); });
}
bool SDKBinding::Analystic_FailLevel(std::string levelName) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.FailLevel(levelName); });
}
bool SDKBinding::Analystic_OpenPage(std::string pageName) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.OpenPage(pageName); });
}
bool SDKBinding::Analystic_EventCount(std::string eventID) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.EventCount(eventID); });
}
bool SDKBinding::Analystic_EventCount(std::string eventID, std::string label) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.EventCount(eventID, label); });
}
bool SDKBinding::Analystic_EventCount(std::string eventID, const AnalyticsValues& eventValues) {
    return ForEachAnalytics([&](IAnalysticManager& a) { a.EventCount(eventID, eventValues); });
}

// --- user and other services ---

bool SDKBinding::checkNewUser() {
    // The first day is written once and never replaced here. The first call stores today and
    // answers true, further calls on that day find equal text and answer true, and from the next
    // day on the answer is false.
    const std::string today = TodayText();
    const std::string first = engine::PlayerPrefs::GetString(kNewUserKey, "");
    if (!first.empty()) return first == today;
    engine::PlayerPrefs::SetString(kNewUserKey, today);
    Analystic_EventCount("um_user_register");
    return true;
}

// The adapter's Share takes these two arguments in the opposite order, callback first.
bool SDKBinding::Share(ShareContentType contentType, BoolCallback callback) {
    IShareManager* a = shareManager.get();
    if (!a) return false;
    a->Share(std::move(callback), contentType);
    return true;
}

bool SDKBinding::ShowLeaderBoard() {
    IGameCenterManager* a = gameCenterManager.get();
    if (!a) return false;
    a->ShowLeaderBoard();
    return true;
}

bool SDKBinding::SubmitScores(std::string LeaderBoardID, long scores) {
    IGameCenterManager* a = gameCenterManager.get();
    if (!a) return false;
    a->SubmitScores(std::move(LeaderBoardID), scores);
    return true;
}

bool SDKBinding::ShowFeedback() {
    IFeedbackManager* a = feedbackManager.get();
    if (!a) return false;
    a->ShowFeedback();
    return true;
}

// The count arrives through the callback; the returned value only tells whether an adapter took
// the request. On false the callback is never called.
bool SDKBinding::GetUnreadCount(IntCallback callback) {
    IFeedbackManager* a = feedbackManager.get();
    if (!a) return false;
    a->getUnreadCount(std::move(callback));
    return true;
}

// Has no false path, unlike the calls above: it creates its target when none is found, so true
// says nothing about whether the player rated.
bool SDKBinding::Review(BoolCallback callback) {
    SDKRateUs* rateUs = engine::FindObjectOfType<SDKRateUs>();
    if (!rateUs) {
        // The rate-us object was destroyed with everything else; make a new one.
        engine::GameObject* go = engine::GameObject::Create("SDKRateUs");
        rateUs = go->AddComponent<SDKRateUs>();
        engine::DontDestroyOnLoad(go);
    }
    rateUs->Review(std::move(callback));
    return true;
}

// The default of 0 makes a key that was never written read as not reviewed.
bool SDKBinding::AlreadyReview() { return engine::PlayerPrefs::GetInt(SDKRateUs::kRatedKey, 0) == 1; }

// The enumerator's name is the parameter's key, so renaming an LMParamsType entry changes which
// parameter is looked up.
std::string SDKBinding::GetParam(LMParamsType pType, std::string defaultVal) {
    return LMParamManager::GetParam(engine::EnumName(pType), std::move(defaultVal));
}

int SDKBinding::GetParam_Int(LMParamsType pType, int defaultVal) {
    return LMParamManager::GetParam_Int(engine::EnumName(pType), defaultVal);
}

void SDKBinding::GetServerTime(std::function<void(bool, std::string)>) {}
void SDKBinding::uploadScore(std::string, int, float) {}
void SDKBinding::todayRankInfo(std::function<void(bool, std::string)>) {}
void SDKBinding::totalRankInfo(std::function<void(bool, std::string)>) {}

}  // namespace salon
