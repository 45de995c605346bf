/*
 * Reads the level catalogue's JSON and gathers, for each face, the tool modes and ids its levels
 * use, plus a set of the modes used by all faces together. ReadCatalogue fills the structures in
 * one pass, in file order.
 */
#include "Catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace salon::gen {

const std::vector<std::string>& ToolModes() {
    static const std::vector<std::string> modes = {
        "FacialMask",  "Shaver",     "EyebrowTrimmingKnife", "EyelidClip", "Blush",      "SqueezeNeedle",
        "EyebrowPencil", "Lipstick", "EyeShadow",            "Eyeliner",   "Eyelash",    "FaceLift",
        "Lenses",      "Foundation", "Spacer",               "LiquidFoundation", "BeforeMakeup", "Concealer",
        "Cream",       "BlackClip",  "HighLight",            "ALenses",    "Pliers",     "Sprinkler",
        "HairDrye",    "Correct",    "Tweezers",             "Beard",      "Nailer",     "TattooGun",
        "BlackheadSticker"};
    return modes;
}

CatalogueUse ReadCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("level catalogue not found: " + file.string());
    nlohmann::json doc;
    try {
        in >> doc;
    } catch (const std::exception& e) {
        throw std::runtime_error("level catalogue is not valid JSON: " + file.string() + ": " + e.what());
    }
    CatalogueUse use;
    for (const auto& level : doc.at("_LevelInfo")) {
        std::string face = level.at("faceType").get<std::string>();
        int id = level.at("levelId").get<int>();
        FaceUsage& u = use.faces[face];
        // Zero marks a face not met before. Both ends follow file order, not size: ids 7, 3, 5 for
        // one face give first 7 and last 5.
        if (u.firstLevel == 0) u.firstLevel = id;
        u.lastLevel = id;
        for (const auto& tool : level.at("tools")) {
            std::string mode = tool.at("mode").get<std::string>();
            // A tool without a toolId counts as id 0; sets absorb the repeats between levels.
            u.tools[mode].insert(tool.value("toolId", 0));
            use.modes.insert(mode);
        }
    }
    return use;
}

}  // namespace salon::gen
