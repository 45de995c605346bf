/*
 * Maps sorting layer names to integers, a layer's value being its index in a list of names. The
 * list is read from a JSON table on first use and shared through one static table until Reload
 * drops it or SetLayers replaces it. Both sources pass through WithDefaultFirst, so index 0 is
 * "Default", which empty and unknown names also get.
 */
#include "engine/render/SortingLayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kTablePath = "Settings/SortingLayers";

struct LayerTable {
    std::optional<std::vector<std::string>> names;
    // Unknown names already reported, so repeated lookups log once; std::less<> lets find take a
    // string_view directly.
    std::set<std::string, std::less<>> warned;
};

LayerTable& Table() {
    static LayerTable t;
    return t;
}

// The other names keep their order: {"Back", "Default", "Front"} becomes {"Default", "Back",
// "Front"}, so "Back" moves from 0 to 1.
std::vector<std::string> WithDefaultFirst(std::vector<std::string> names) {
    auto it = std::find(names.begin(), names.end(), "Default");
    if (it == names.end()) {
        names.insert(names.begin(), "Default");
    } else if (it != names.begin()) {
        Debug::LogWarning("SortingLayer: \"Default\" must be the first layer; moved it first");
        names.erase(it);
        names.insert(names.begin(), "Default");
    }
    return names;
}

std::vector<std::string> ReadTable() {
    std::filesystem::path file = Resources::FindFile(kTablePath, {".json"});
    if (file.empty()) {
        Debug::LogWarning(std::string("SortingLayer: no table \"") + kTablePath + ".json\"; only \"Default\" exists");
        return {"Default"};
    }
    try {
        std::ifstream in(file);
        nlohmann::json j = nlohmann::json::parse(in);
        std::vector<std::string> names;
        // A non-string entry throws, and the catch below then discards the whole list, not just
        // that entry.
        for (const auto& entry : j) names.push_back(entry.get<std::string>());
        return WithDefaultFirst(std::move(names));
    } catch (const std::exception& e) {
        Debug::LogError("SortingLayer: cannot read " + file.string() + " (" + e.what() + "); only \"Default\" exists");
        return {"Default"};
    }
}

const std::vector<std::string>& Names() {
    LayerTable& t = Table();
    // A failed read is kept too, as {"Default"}, so the file is not tried again before Reload.
    if (!t.names) t.names = ReadTable();
    return *t.names;
}

}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return Names(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    if (name.empty()) return 0;
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    auto& warned = Table().warned;
    if (warned.find(name) == warned.end()) {
        warned.emplace(name);
        Debug::LogWarning("SortingLayer: unknown sorting layer \"" + std::string(name) + "\", drawn as \"Default\"");
    }
    return 0;
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Ends the life of the list layers() returned by reference; the next lookup reads the file again.
void SortingLayer::Reload() {
    Table().names.reset();
    Table().warned.clear();
}

void SortingLayer::SetLayers(std::vector<std::string> names) {
    Table().names = WithDefaultFirst(std::move(names));
    Table().warned.clear();
}

}  // namespace engine
