#pragma once
// Ad adapters that only record what the facade asks of them, registered
// under the class names of two made-up ad packages ("Admob", "Pangle").
#include <string>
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

template <int Tag>
class FakeAdapterBase : public engine::Component {
protected:
    void Note(const std::string& call) { Calls().push_back(gameObject()->name + "." + call); }
    salon::SDKUnitInfo info_;
};

template <int Tag>
class FakeBanner : public FakeAdapterBase<Tag>, public salon::IBannerAdsManager {
public:
    const salon::SDKUnitInfo& sdkInfo() const override { return this->info_; }
    void SetSdkInfo(salon::SDKUnitInfo info) override { this->info_ = std::move(info); }
    void Initial(salon::SDKUnitInfo info, int position) override {
        this->info_ = std::move(info);
        this->Note("Initial" + std::to_string(position));
    }
    void ShowBanner() override { this->Note("ShowBanner"); }
    void HideBanner() override { this->Note("HideBanner"); }
    bool BannerIsShowing() override { return false; }
    bool BannerIsAvaliable() override { return true; }
    salon::ListenerHandle AddListener(EventListener l) override { return events.Add(std::move(l)); }
    void RemoveListener(salon::ListenerHandle h) override { events.Remove(h); }
    salon::Multicast<salon::BannerEventType, bool> events;
};

template <int Tag>
class FakeInter : public FakeAdapterBase<Tag>, public salon::IInterAdsManager {
public:
    const salon::SDKUnitInfo& sdkInfo() const override { return this->info_; }
    void SetSdkInfo(salon::SDKUnitInfo info) override { this->info_ = std::move(info); }
    void Initial(salon::SDKUnitInfo info) override {
        this->info_ = std::move(info);
        this->Note("Initial");
    }
    void PlayInter(salon::BoolCallback cb) override {
        this->Note("PlayInter");
        if (cb) cb(true);
    }
    void PlayInter(salon::BoolCallback cb, std::string args) override {
        this->Note("PlayInter:" + args);
        if (cb) cb(true);
    }
    bool InterIsAvaliable() override { return true; }
    salon::ListenerHandle AddListener(EventListener l) override { return events.Add(std::move(l)); }
    void RemoveListener(salon::ListenerHandle h) override { events.Remove(h); }
    salon::Multicast<salon::InterEventType, bool> events;
};

template <int Tag>
class FakeVideo : public FakeAdapterBase<Tag>, public salon::IVideoAdsManager {
public:
    const salon::SDKUnitInfo& sdkInfo() const override { return this->info_; }
    void SetSdkInfo(salon::SDKUnitInfo info) override { this->info_ = std::move(info); }
    void Initial(salon::SDKUnitInfo info) override {
        this->info_ = std::move(info);
        this->Note("Initial");
    }
    void PlayVideo(salon::BoolCallback cb) override {
        this->Note("PlayVideo");
        if (cb) cb(true);
    }
    void PlayVideo(salon::BoolCallback cb, std::string args) override {
        this->Note("PlayVideo:" + args);
        if (cb) cb(true);
    }
    bool VideoIsAvaliable() override { return true; }
    salon::ListenerHandle AddListener(EventListener l) override { return events.Add(std::move(l)); }
    void RemoveListener(salon::ListenerHandle h) override { events.Remove(h); }
    salon::Multicast<salon::VideoEventType, bool> events;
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
