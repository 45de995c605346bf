/*
 * Builds the list of known service packages from an enumeration and switches on those that a JSON
 * resource selects. The built-in list comes first and the text is only matched against it by
 * package name, so configuration can select a package but never add one. Per-package settings are
 * copied in last. Bad input is logged and costs as little as possible: a flag, a setting or an
 * entry, or the whole selection if the text cannot be parsed.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKDefine.h"

namespace salon {

using engine::Debug;
using nlohmann::json;

namespace {

// A flag of a configuration entry: its value, or the default when missing.
bool Flag(const json& entry, const char* key, bool fallback, std::string_view context) {
    // A JSON null counts as missing and gives the default without a warning. Other types are not
    // converted: "selected": 1 warns and leaves the package off, since its default is false, while
    // "bannerSelected": 0 warns and leaves banners on.
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    Debug::LogWarning(std::string(context) + ": \"" + key + "\" is not true or false; taking " +
                      (fallback ? "true" : "false"));
    return fallback;
}

// The package's build settings, "settings": {"<sdkName>": {"KEY": "value"}}.
// Only text values count; the values are never written to the log.
void ApplySettings(const json& root, SDKConfigData& data, std::string_view context) {
    auto settings = root.find("settings");
    if (settings == root.end()) return;
    if (!settings->is_object()) {
        Debug::LogWarning(std::string(context) + ": \"settings\" is not an object; ignored");
        return;
    }
    // Goes through the known packages rather than the JSON keys, so settings under an unknown name
    // are passed over silently. Packages that are not selected receive theirs too.
    for (auto& state : data.allState) {
        auto pkg = settings->find(state.sdkName);
        if (pkg == settings->end() || !pkg->is_object()) continue;
        for (auto it = pkg->begin(); it != pkg->end(); ++it) {
            if (it.value().is_string())
                state.sdkInfo.settings[it.key()] = it.value().get<std::string>();
            else
                Debug::LogWarning(std::string(context) + ": setting " + state.sdkName + "." + it.key() +
                                  " is not text; ignored");
        }
    }
}

}  // namespace

// Drops the extension to get a resource path: "SDKConfig.json" has 14 characters, less 5 leaves
// "SDKConfig". The size test comes first because the unsigned subtraction would wrap on a shorter
// name.
std::string SDKConfigReader::ConfigResourcePath() {
    std::string file = SDKDefine::SDK_CONFIG_FILE_NAME;
    const std::string ext = ".json";
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
        file.resize(file.size() - ext.size());
    return std::string(SDKDefine::SDK_CONFIG_FILE_PATH) + "/" + file;
}

// Looks for the name anywhere in the text instead of comparing whole strings, so if one theme's
// name contained another's, their order in the enumeration would decide.
SDKPackageTheme SDKConfigReader::GetSDKPackageTheme(std::string_view text) {
    for (const auto& [theme, name] : engine::EnumTraits<SDKPackageTheme>::entries())
        if (text.find(name) != std::string_view::npos) return theme;
    return SDKPackageTheme::Unidentify;
}

SDKConfigData SDKConfigReader::GetInitConfigData() {
    SDKConfigData data;
    for (const auto& [type, name] : engine::EnumTraits<SDKPackageType>::entries()) {
        if (type == SDKPackageType::Unidentify) continue;
        std::string whole = name;
        // Only the first underscore splits. A name such as "Ads_Foo_Bar" gives theme text "Ads"
        // and sdkName "Foo_Bar"; a name without an underscore gives an empty sdkName. Enumerator
        // names are therefore part of the configuration format.
        size_t cut = whole.find('_');
        std::string themePart = cut == std::string::npos ? whole : whole.substr(0, cut);
        std::string namePart = cut == std::string::npos ? std::string() : whole.substr(cut + 1);
        SDKUnitState state;
        state.sdkTheme = GetSDKPackageTheme(themePart);
        state.sdkType = whole;
        state.sdkName = namePart;
        data.allState.push_back(std::move(state));
    }
    return data;
}

SDKConfigData SDKConfigReader::ReadConfigText(std::string_view text, std::string_view context) {
    SDKConfigData data = GetInitConfigData();
    json root;
    try {
        // The last two arguments let the parser throw on bad text, which the catch relies on, and
        // make it skip comments in the file.
        root = json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(context) + " cannot be parsed, no services in use: " + e.what());
        return data;
    }
    if (!root.is_object() || !root.contains("allState") || !root["allState"].is_array()) {
        Debug::LogError(std::string(context) + " has no \"allState\" list, no services in use");
        return data;
    }
    for (const auto& entry : root["allState"]) {
        if (!entry.is_object()) {
            Debug::LogWarning(std::string(context) + ": an entry of \"allState\" is not an object; skipped");
            continue;
        }
        if (!Flag(entry, "selected", false, context)) continue;
        auto nameIt = entry.find("sdkName");
        if (nameIt == entry.end() || !nameIt->is_string()) {
            Debug::LogWarning(std::string(context) + ": a selected entry has no \"sdkName\"; skipped");
            continue;
        }
        const std::string name = nameIt->get<std::string>();
        for (auto& state : data.allState) {
            // The first package with this name takes the entry and the search ends. A name that
            // matches none is ignored without a log line, and a repeated entry sets the same
            // package's ad flags again.
            if (state.sdkName != name) continue;
            state.SetSelected(true);
            // Ad kinds are on unless switched off: a selected ad entry with just "videoSelected":
            // false gets banner and inter ads but no video.
            if (state.sdkTheme == SDKPackageTheme::Ads) {
                state.SetBannerSelected(Flag(entry, "bannerSelected", true, context));
                state.SetInterSelected(Flag(entry, "interSelected", true, context));
                state.SetVideoSelected(Flag(entry, "videoSelected", true, context));
            }
            break;
        }
    }
    ApplySettings(root, data, context);
    return data;
}

// A missing resource is a warning rather than an error, and the game runs on with nothing
// selected. The path also serves as the context that starts each log line about the text.
SDKConfigData SDKConfigReader::ReadConfigData() {
    const std::string path = ConfigResourcePath();
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!asset) {
        Debug::LogWarning("Services configuration \"" + path + "\" not found; no services in use");
        return GetInitConfigData();
    }
    return ReadConfigText(asset->text, path);
}

}  // namespace salon
