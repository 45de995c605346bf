#pragma once
// Named object layers (0..31), read from the content's layer table
// "Settings/Layers" (a JSON list of 32 names, "" for unused slots).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayerMask {
public:
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT
    constexpr operator int() const { return value; }  // NOLINT

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // A mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);
    // The bit of one layer, empty for -1 or out of range (never shifts by -1).
    static int LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }

    // Loads the table; without one the built-in names are used.
    static void LoadTable();
    static void SetTable(std::vector<std::string> names);
};

}  // namespace engine
