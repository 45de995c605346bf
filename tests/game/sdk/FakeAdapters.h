#pragma once
// Ad adapters that only record what the facade asks of them, registered
// under the class names of two made-up ad packages ("Admob", "Pangle").
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKInterfaces.h"
#include "game/util/Multicast.h"

namespace sdktest {

// Every call any fake received, as "<object name>.<call>".
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline int CountOf(const std::string& call) {
    int n = 0;
    for (const auto& c : Calls()) n += c == call;
    return n;
}

// What every fake ad adapter keeps: its unit info and the listeners of its
// `Event`s. `Tag` tells apart fakes of one kind registered for two packages.
template <int Tag, class Ads, class Event>
class FakeAds : public engine::Component, public Ads {
public:
    const salon::SDKUnitInfo& sdkInfo() const override { return info_; }
    void SetSdkInfo(salon::SDKUnitInfo info) override { info_ = std::move(info); }
    salon::ListenerHandle AddListener(typename Ads::EventListener l) override { return events.Add(std::move(l)); }
    void RemoveListener(salon::ListenerHandle h) override { events.Remove(h); }
    salon::Multicast<Event, bool> events;

protected:
    void Note(const std::string& call) { Calls().push_back(gameObject()->name + "." + call); }
    salon::SDKUnitInfo info_;
};

template <int Tag>
class FakeBanner : public FakeAds<Tag, salon::IBannerAdsManager, salon::BannerEventType> {
public:
    void Initial(salon::SDKUnitInfo info, int position) override {
        this->info_ = std::move(info);
        this->Note("Initial" + std::to_string(position));
    }
    void ShowBanner() override { this->Note("ShowBanner"); }
    void HideBanner() override { this->Note("HideBanner"); }
    bool BannerIsShowing() override { return false; }
    bool BannerIsAvaliable() override { return true; }
};

// A full-screen ad (interstitial or video): always there, and every play
// is noted and finishes at once.
template <int Tag, class Ads, class Event>
class FakeFullScreenAds : public FakeAds<Tag, Ads, Event> {
public:
    void Initial(salon::SDKUnitInfo info) override {
        this->info_ = std::move(info);
        this->Note("Initial");
    }

protected:
    // Noted as `call`, or as "<call>:<args>" when the game passes some.
    void Play(const std::string& call, const salon::BoolCallback& cb) {
        this->Note(call);
        if (cb) cb(true);
    }
};

template <int Tag>
class FakeInter : public FakeFullScreenAds<Tag, salon::IInterAdsManager, salon::InterEventType> {
public:
    void PlayInter(salon::BoolCallback cb) override { this->Play("PlayInter", cb); }
    void PlayInter(salon::BoolCallback cb, std::string args) override { this->Play("PlayInter:" + args, cb); }
    bool InterIsAvaliable() override { return true; }
};

template <int Tag>
class FakeVideo : public FakeFullScreenAds<Tag, salon::IVideoAdsManager, salon::VideoEventType> {
public:
    void PlayVideo(salon::BoolCallback cb) override { this->Play("PlayVideo", cb); }
    void PlayVideo(salon::BoolCallback cb, std::string args) override { this->Play("PlayVideo:" + args, cb); }
    bool VideoIsAvaliable() override { return true; }
};

// A registered class that is no adapter at all.
class NotAnAdapter : public engine::Component {};

inline void RegisterFakes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<FakeBanner<1>>("AdmobBannerSDKManager");
    TypeRegistry::Register<FakeInter<1>>("AdmobInterSDKManager");
    TypeRegistry::Register<FakeVideo<1>>("AdmobVideoSDKManager");
    TypeRegistry::Register<FakeVideo<2>>("PangleVideoSDKManager");
    TypeRegistry::Register<NotAnAdapter>("FlurrySDKManager");
}

}  // namespace sdktest
