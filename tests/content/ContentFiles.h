/*
 * Loads the JSON documents of a content tree whose location comes from a macro, and searches the
 * prefab trees inside them. Catalogue and FaceTemplate go through ReadJson, which parses what
 * ReadText returns; nothing is cached, so each call reads the disk again. FindObject and
 * FindComponent hand back pointers into the caller's document, which must stay in a variable for
 * as long as the pointer is used.
 */
#pragma once
// Reading the generated content tree in the content tests.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace content_test {

inline std::filesystem::path ContentDir() { return SALON_TEST_CONTENT_DIR; }
inline std::filesystem::path SourceDir() { return SALON_TEST_SOURCE_DIR; }

// A file that can't be opened gives an empty string, not an error; ReadJson then fails because the
// parser throws on empty input.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadText(file));
}

// Does the resource path name a picture of the content tree?
inline bool PictureExists(const std::string& resourcePath) {
    return std::filesystem::is_regular_file(ContentDir() / (resourcePath + ".png"));
}

inline nlohmann::json Catalogue() { return ReadJson(ContentDir() / "Data/LevelCatalogue.json"); }

inline nlohmann::json FaceTemplate(const std::string& face) {
    return ReadJson(ContentDir() / "Prefab/Face" / (face + ".prefab"));
}

// Every object path of a prefab ("" is the root).
inline void CollectPaths(const nlohmann::json& node, const std::string& path, std::set<std::string>& out) {
    // A root with child Face and grandchild EYE yields "", "Face" and "Face/EYE". The root's own
    // name never enters a path.
    out.insert(path);
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        std::string name = child.at("name").get<std::string>();
        CollectPaths(child, path.empty() ? name : path + "/" + name, out);
    }
}

// Walks down one name per path segment and returns null at the first segment without a match. An
// empty path means the root itself.
inline const nlohmann::json* FindObject(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    if (path.empty()) return node;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // The scan doesn't stop at a match, so among siblings with the same name the last one
        // wins.
        const nlohmann::json* next = nullptr;
        if (node->contains("children"))
            for (const auto& child : node->at("children"))
                if (child.at("name") == part) next = &child;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Points into `object` (value() would return a copy).
inline const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const auto& c : object.at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// These names serve both as prefab file names and as test name suffixes, so keep them unique and
// limited to letters and digits.
inline const std::vector<std::string>& FaceTypes() {
    static const std::vector<std::string> f = {"KoreaGirlFace", "AfricaGirlFace", "AfricaManFace", "AnimalTigerFace",
                                               "AnimalRabbitFace", "EuropeGrilFace", "SoGayFace", "AsianWomenFace",
                                               "ThailandFace", "AsianGrilFace", "AsianGril2Face", "AsianGril3Face",
                                               "AfricaGirl2Face"};
    return f;
}

inline const std::vector<std::string>& ToolModes() {
    static const std::vector<std::string> m = {
        "FacialMask", "Shaver", "EyebrowTrimmingKnife", "EyelidClip", "Blush", "SqueezeNeedle", "EyebrowPencil",
        "Lipstick", "EyeShadow", "Eyeliner", "Eyelash", "FaceLift", "Lenses", "Foundation", "Spacer",
        "LiquidFoundation", "BeforeMakeup", "Concealer", "Cream", "BlackClip", "HighLight", "ALenses", "Pliers",
        "Sprinkler", "HairDrye", "Correct", "Tweezers", "Beard", "Nailer", "TattooGun", "BlackheadSticker"};
    return m;
}

}  // namespace content_test
