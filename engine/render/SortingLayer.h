#pragma once
// Named sorting layers, drawn in the order of the table
// content/data/Settings/SortingLayers.json ("Default" first). A renderer's
// layer comes before its order in layer when drawing is sorted.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Position of the named layer in drawing order; an unknown name logs once
    // and draws as "Default" (0).
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& layers();

    // Re-reads the table from the resources (tests, content reloads).
    static void Reload();
    // Replaces the table (tests); "Default" is put first when missing.
    static void SetLayers(std::vector<std::string> names);
};

}  // namespace engine
