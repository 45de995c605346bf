#pragma once
// Prefabs: object trees kept as JSON files in the content ("Prefab/Face/X" is
// Prefab/Face/X.prefab). Loading one gives a template object that is not in
// any scene and takes no part in the frame loop; Instantiate copies it.
//
//   { "name": "Door", "active": true, "layer": "Default", "tag": "Untagged",
//     "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//     "components": [ { "type": "SpriteRenderer", "sprite": "Texture/Door" },
//                     { "type": "DoorSwing", "hinge": {"ref": "Hinge"},
//                       "handle": {"ref": "Hinge/Handle", "component": "SpriteRenderer"} } ],
//     "children": [ { "name": "Hinge", "children": [ { "name": "Handle" } ] } ] }
//
// A reference names an object by its path from the prefab's root ("" is the
// root) and, optionally, one of its components by type name. Scene files
// (".scene") hold {"objects": [trees in the same form]}.
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/JsonFields.h"
#include "engine/resources/Resources.h"

namespace engine {

// Parses a JSON file (comments allowed); none and a log line when it cannot be read.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

class Prefab {
public:
    // Builds a template tree; `context` names the source in log lines.
    static std::unique_ptr<GameObject> FromJson(const nlohmann::json& node, const std::string& context);
    static std::vector<std::unique_ptr<GameObject>> LoadSceneFile(const std::string& resourcePath);
    // Registers the loaders of prefabs, text assets and scene files.
    static void RegisterLoaders();
};

// A text or binary file of the content ("Localization/English").
class TextAsset : public Object {
public:
    std::string text;
    const std::string& bytes() const { return text; }
};

// Base of typed data assets: a record read from a JSON file (".asset" or ".json").
class ScriptableObject : public Object {
public:
    virtual void Fields(FieldVisitor&) {}
};

// Makes Resources::Load<T>(path) read T's fields from JSON.
template <class T>
void RegisterDataAsset() {
    Resources::RegisterLoader<T>({".asset", ".json"}, [](const std::string& path, const std::filesystem::path& file) {
        auto j = ReadJsonFile(file);
        if (!j) return std::shared_ptr<T>();
        auto asset = std::make_shared<T>();
        asset->name = path.substr(path.find_last_of('/') + 1);
        JsonFieldReader reader(*j, path);
        asset->Fields(reader);
        return asset;
    });
}

}  // namespace engine
