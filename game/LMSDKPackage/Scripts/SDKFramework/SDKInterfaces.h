/*
 * Abstract interfaces through which the facade drives adapters without knowing their classes. The
 * facade calls Initial right after creation and before any other request. Results come back
 * through callbacks, and the ad interfaces also report events to listeners.
 */
#pragma once
// What each kind of service adapter offers the facade. Every adapter is a
// component on a scene object of its own and implements exactly one of these.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "game/LMSDKPackage/Scripts/SDKFramework/SDKTypes.h"
#include "game/util/Multicast.h"

namespace salon {

using BoolCallback = std::function<void(bool)>;
using IntCallback = std::function<void(int)>;
using ListenerHandle = std::uint64_t;

// The value of one analytics attribute.
using AnalyticsValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

// Not derived from the engine's component class: the factory gets from component to interface by
// dynamic_cast, so an adapter has to inherit from both.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;
    // Returns a reference, so a caller that needs the info beyond the adapter's life has to copy
    // it.
    virtual const SDKUnitInfo& sdkInfo() const = 0;
    virtual void SetSdkInfo(SDKUnitInfo info) = 0;
};

class IAnalysticManager : public ISDKAdapter {
public:
    virtual void Initial(SDKUnitInfo info) = 0;
    virtual void BuyItem(std::string itemName, int number, double price) = 0;
    virtual void UseItem(std::string itemName, int number, double price) = 0;
    virtual void BonusCount(int currency, int source) = 0;
    virtual void PlayerLevel(int level) = 0;
    virtual void StartLevel(std::string levelName) = 0;
    virtual void FinishLevel(std::string levelName) = 0;
    virtual void FailLevel(std::string levelName) = 0;
    virtual void OpenPage(std::string pageName) = 0;
    virtual void EventCount(std::string eventID) = 0;
    virtual void EventCount(std::string eventID, std::string label) = 0;
    // Being a map, the attributes arrive sorted by key with each key once. An adapter has to
    // handle every type AnalyticsValue can hold, and a type added there needs handling in each
    // adapter.
    virtual void EventCount(std::string eventID, const AnalyticsValues& eventValues) = 0;
};

class IBannerAdsManager : public ISDKAdapter {
public:
    using EventListener = std::function<void(BannerEventType, bool)>;
    // The banner's Initial alone takes a position as well.
    virtual void Initial(SDKUnitInfo info, int position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerIsShowing() = 0;
    virtual bool BannerIsAvaliable() = 0;
    // The returned handle is what RemoveListener needs; a caller that drops it cannot detach the
    // listener later.
    virtual ListenerHandle AddListener(EventListener listener) = 0;
    virtual void RemoveListener(ListenerHandle listener) = 0;
};

class IInterAdsManager : public ISDKAdapter {
public:
    using EventListener = std::function<void(InterEventType, bool)>;
    virtual void Initial(SDKUnitInfo info) = 0;
    virtual void PlayInter(BoolCallback callback) = 0;
    // An overload, not a default argument, so an adapter has to implement both forms.
    virtual void PlayInter(BoolCallback callback, std::string args) = 0;
    virtual bool InterIsAvaliable() = 0;
    virtual ListenerHandle AddListener(EventListener listener) = 0;
    virtual void RemoveListener(ListenerHandle listener) = 0;
};

class IVideoAdsManager : public ISDKAdapter {
public:
    using EventListener = std::function<void(VideoEventType, bool)>;
    virtual void Initial(SDKUnitInfo info) = 0;
    virtual void PlayVideo(BoolCallback callback) = 0;
    virtual void PlayVideo(BoolCallback callback, std::string args) = 0;
    virtual bool VideoIsAvaliable() = 0;
    virtual ListenerHandle AddListener(EventListener listener) = 0;
    virtual void RemoveListener(ListenerHandle listener) = 0;
};

class IShareManager : public ISDKAdapter {
public:
    virtual void Initial(SDKUnitInfo info) = 0;
    // The callback comes first here but last in the facade's Share.
    virtual void Share(BoolCallback callback, ShareContentType contentType) = 0;
};

class IFeedbackManager : public ISDKAdapter {
public:
    virtual void Initial(SDKUnitInfo info) = 0;
    virtual void ShowFeedback() = 0;
    virtual void CloseFeedback() = 0;
    virtual void getUnreadCount(IntCallback callback) = 0;
};

class IGameCenterManager : public ISDKAdapter {
public:
    virtual void Initial(SDKUnitInfo info) = 0;
    virtual void ShowLeaderBoard() = 0;
    // The width of long depends on the platform and may be 32 bits, which limits scores to about
    // 2.1 billion there.
    virtual void SubmitScores(std::string LeaderBoardID, long scores) = 0;
};

}  // namespace salon
