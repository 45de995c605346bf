/*
 * Turns each analytics call of the game into a named record with a small JSON body and hands it to
 * the local sink. Initial reads the key and channel from the package info and starts the sink, so
 * it belongs before the reporting calls. Page reports also depend on curActivePage, which OpenPage
 * uses to pair each page's end with the next one's start.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/UmengSDKManager.h"

#include <charconv>
#include <regex>

#include "engine/core/Debug.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/LocalAnalyticsSink.h"

namespace salon {

using nlohmann::json;

namespace {

// A missing setting and an empty one both come back as "", so the caller needs a single check.
std::string Setting(const SDKUnitInfo& info, const char* name) {
    auto it = info.settings.find(name);
    return it == info.settings.end() ? std::string() : it->second;
}

// A template so that a float is formatted as a float: 0.1f gives "0.1", whereas widened to double
// first it would give "0.10000000149011612".
template <class F>
std::string ShortestText(F value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

std::string UmengSDKManager::ValueText(const AnalyticsValue& value) {
    // One overload per type keeps the choice exact; without the bool one, true would be turned
    // into a number and sent as "1".
    struct Text {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ShortestText(v); }
        std::string operator()(double v) const { return ShortestText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, value);
}

void UmengSDKManager::Initial(SDKUnitInfo info) {
    // The info is moved from here on, so the settings are read from sdkInfo_ and not from the
    // parameter.
    sdkInfo_ = std::move(info);
    const std::string key = Setting(sdkInfo_, kKeySetting);
    const std::string channel = Setting(sdkInfo_, kChannelSetting);
    // Checked for shape only; the key itself never goes to the log.
    static const std::regex keyShape("[0-9a-f]{24}");
    if (key.empty())
        engine::Debug::LogWarning("Analytics: no app key in the services configuration");
    else if (!std::regex_match(key, keyShape))
        engine::Debug::LogWarning("Analytics: the configured app key is not 24 lower-case hexadecimal digits");
    if (channel.empty()) engine::Debug::LogWarning("Analytics: no channel in the services configuration");
    // The warnings do not stop the start: the sink is started even with an empty or misshapen key.
    LocalAnalyticsSink::Start(key, channel);
}

void UmengSDKManager::OpenPage(std::string pageName) {
    // Opening the current page again reports nothing, so its visit is not split in two.
    if (pageName == curActivePage) return;
    engine::Debug::Log("结束：" + curActivePage + "  开始:" + pageName);
    // The old page ends before the new one begins. From "" to "Home" only Home's start is
    // recorded; from "Home" to "Shop" come Home's end, then Shop's start.
    if (!curActivePage.empty()) PageEnd(curActivePage);
    curActivePage = pageName;
    PageBegin(curActivePage);
}

void UmengSDKManager::PageBegin(const std::string& pageName) {
    LocalAnalyticsSink::Record("onPageStart", {{"page", pageName}});
}

void UmengSDKManager::PageEnd(const std::string& pageName) {
    LocalAnalyticsSink::Record("onPageEnd", {{"page", pageName}});
}

void UmengSDKManager::BuyItem(std::string itemName, int number, double price) {
    LocalAnalyticsSink::Record("buy", {{"item", itemName}, {"number", number}, {"price", price}});
}

void UmengSDKManager::UseItem(std::string itemName, int number, double price) {
    LocalAnalyticsSink::Record("use", {{"item", itemName}, {"number", number}, {"price", price}});
}

void UmengSDKManager::BonusCount(int currency, int source) {
    // The first argument is recorded under "amount", not under its parameter name.
    LocalAnalyticsSink::Record("bonus", {{"amount", currency}, {"source", source}});
}

void UmengSDKManager::PlayerLevel(int level) { LocalAnalyticsSink::Record("setPlayerLevel", {{"level", level}}); }

void UmengSDKManager::StartLevel(std::string levelName) {
    LocalAnalyticsSink::Record("startLevel", {{"level", levelName}});
}

void UmengSDKManager::FinishLevel(std::string levelName) {
    LocalAnalyticsSink::Record("finishLevel", {{"level", levelName}});
}

void UmengSDKManager::FailLevel(std::string levelName) {
    LocalAnalyticsSink::Record("failLevel", {{"level", levelName}});
}

void UmengSDKManager::EventCount(std::string eventID) {
    LocalAnalyticsSink::Record("onEvent", {{"eventId", eventID}});
}

void UmengSDKManager::EventCount(std::string eventID, std::string label) {
    // The three EventCount forms share the record name "onEvent" and differ only in the extra
    // field: none, "label" or "attributes".
    LocalAnalyticsSink::Record("onEvent", {{"eventId", eventID}, {"label", label}});
}

void UmengSDKManager::EventCount(std::string eventID, const AnalyticsValues& eventValues) {
    // Starts as an object so that an empty set of values is recorded as {} and not as null.
    json attributes = json::object();
    // Values are sent as text whatever their type, so the number 3 becomes "3".
    for (const auto& [key, value] : eventValues) attributes[key] = ValueText(value);
    LocalAnalyticsSink::Record("onEvent", {{"eventId", eventID}, {"attributes", attributes}});
}

}  // namespace salon
