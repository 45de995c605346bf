/*
 * Keeps one table of 32 layer names and turns names into layer numbers and bit masks. Lookups go
 * through Table(), which starts with the built-in names on first use and is replaced as a whole by
 * SetTable.
 */
#include "engine/core/Layers.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::vector<std::string>& Table() {
    static std::vector<std::string> t = [] {
        std::vector<std::string> names(32);
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        return names;
    }();
    return t;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unused slots hold empty strings, so without this an empty name would match slot 3 of the
    // built-in table.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& t = Table();
    if (layer < 0 || layer >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int m = 0;
    // An unknown name gives -1, whose bit is 0. With the built-in names, "Water" and "UI" give 16
    // | 32 = 48.
    for (auto n : names) m |= LayerBit(NameToLayer(n));
    return m;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    int m = 0;
    for (const auto& n : names) m |= LayerBit(NameToLayer(n));
    return m;
}

void LayerMask::SetTable(std::vector<std::string> names) {
    // Pads a short list with empty names and cuts a long one, so layers 0 to 31 each have a slot.
    names.resize(32);
    Table() = std::move(names);
}

void LayerMask::LoadTable() {
    auto file = Resources::FindFile("Settings/Layers", {".json"});
    if (file.empty()) {
        Debug::LogWarning("Layers: no layer table \"Settings/Layers\"; using the built-in layers");
        return;
    }
    try {
        std::ifstream in(file);
        auto j = nlohmann::json::parse(in);
        std::vector<std::string> names;
        // An entry that is not a string still takes its slot, which keeps the numbers of the
        // layers after it.
        for (const auto& n : j) names.push_back(n.is_string() ? n.get<std::string>() : std::string());
        if (names.size() > 32) {
            Debug::LogWarning("Layers: the table has more than 32 layers; the rest are ignored");
        }
        SetTable(std::move(names));
    } catch (const std::exception& e) {
        // A parse error is thrown before SetTable, so the previous names stay in use.
        Debug::LogError(std::string("Layers: cannot read the layer table: ") + e.what());
    }
}

}  // namespace engine
