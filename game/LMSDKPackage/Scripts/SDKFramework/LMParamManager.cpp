/*
 * Looks parameters up in a map that stays empty here, so both getters log the miss and hand back
 * the caller's default.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/LMParamManager.h"

#include <charconv>

#include "engine/core/Debug.h"

namespace salon {

const std::map<std::string, std::string, std::less<>>& LMParamManager::Params() {
    static const std::map<std::string, std::string, std::less<>> none;  // nothing is fetched
    return none;
}

std::string LMParamManager::GetParam(std::string_view name, std::string defaultVal) {
    // The map's std::less<> comparison lets a string_view be searched for without building a
    // string.
    auto it = Params().find(name);
    if (it != Params().end()) return it->second;
    engine::Debug::Log("在线参数列表中无该值=>" + std::string(name) + " 使用默认值:" + defaultVal);
    return defaultVal;
}

int LMParamManager::GetParam_Int(std::string_view name, int defaultVal) {
    auto it = Params().find(name);
    if (it != Params().end()) {
        int value = 0;
        const std::string& s = it->second;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole text must be a number: "12" gives 12, while "12a", an empty text or a value
        // too large for int falls through to the default.
        if (ec == std::errc() && end == s.data() + s.size()) return value;
    }
    engine::Debug::Log("在线参数列表中无该值=>" + std::string(name) + " 使用默认值:" + std::to_string(defaultVal));
    return defaultVal;
}

}  // namespace salon
