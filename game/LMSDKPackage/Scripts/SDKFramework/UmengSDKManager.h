#pragma once
// The analytics adapter: reports the game's analytics calls to the analytics
// service under this app's key and channel (both build settings of the
// services configuration). On this machine the reports go to the local sink.
#include <string>

#include "engine/core/Component.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKInterfaces.h"

namespace salon {

class UmengSDKManager : public engine::Component, public IAnalysticManager {
public:
    // Names of the build settings the adapter reads from its package info.
    static constexpr const char* kKeySetting = "UMENG_KEY_ANDROID";
    static constexpr const char* kChannelSetting = "APP_CHANNEL";

    std::string curActivePage;

    const SDKUnitInfo& sdkInfo() const override { return sdkInfo_; }
    void SetSdkInfo(SDKUnitInfo info) override { sdkInfo_ = std::move(info); }

    void Initial(SDKUnitInfo info) override;
    void BuyItem(std::string itemName, int number, double price) override;
    void UseItem(std::string itemName, int number, double price) override;
    void BonusCount(int currency, int source) override;
    void PlayerLevel(int level) override;
    void StartLevel(std::string levelName) override;
    void FinishLevel(std::string levelName) override;
    void FailLevel(std::string levelName) override;
    void OpenPage(std::string pageName) override;
    void EventCount(std::string eventID) override;
    void EventCount(std::string eventID, std::string label) override;
    void EventCount(std::string eventID, const AnalyticsValues& eventValues) override;

    void PageBegin(const std::string& pageName);
    void PageEnd(const std::string& pageName);

    // The text an attribute value is sent as ("3", "0.5", "true").
    static std::string ValueText(const AnalyticsValue& value);

private:
    SDKUnitInfo sdkInfo_;
};

}  // namespace salon
