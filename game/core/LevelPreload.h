#pragma once
// Loading ahead what a level's start would otherwise load in its first
// frame: the face template, the largest read of a level's start (a prefab of
// a few hundred kilobytes and the headers of a few hundred pictures). The
// loading screen and the change from one level to the next call it while the
// screen stands still, so the make-over scene opens on its level without a
// hitch. What it loads stays in the resource cache, where the level's start
// finds it.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/LevelEnums.h"

namespace salon {

class LevelPreload {
public:
    static constexpr const char* kFacePrefabFolder = "Prefab/Face/";

    // "Prefab/Face/<face>": Prefab/Face/KoreaGirlFace.
    static std::string FaceTemplatePath(FaceType face);

    // The face template of catalogue level `levelId`, loaded. None for a
    // level the catalogue does not have or a template that is missing: the
    // level's own start says so when it comes to them.
    static std::shared_ptr<engine::GameObject> FaceOfLevel(int levelId);

    // The same for the level the make-over scene opens on (the stored
    // "LevelId").
    static std::shared_ptr<engine::GameObject> FaceOfStoredLevel();
};

}  // namespace salon
