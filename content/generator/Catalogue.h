#pragma once
// What the level catalogue asks of each face: which tool kinds, with which
// tool ids, its levels use.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace salon::gen {

struct FaceUsage {
    std::map<std::string, std::set<int>> tools;  // ToolMode name -> toolIds
    int firstLevel = 0, lastLevel = 0;
    bool Uses(const std::string& mode) const { return tools.count(mode) > 0; }
    bool Uses(const std::string& mode, int id) const {
        auto it = tools.find(mode);
        return it != tools.end() && it->second.count(id) > 0;
    }
};

struct CatalogueUse {
    std::map<std::string, FaceUsage> faces;  // FaceType name -> usage
    std::set<std::string> modes;             // every ToolMode used
};

// Reads the catalogue file; throws with a clear message when it is unusable.
CatalogueUse ReadCatalogue(const std::filesystem::path& file);

// The 31 tool kinds in enum order.
const std::vector<std::string>& ToolModes();

}  // namespace salon::gen
