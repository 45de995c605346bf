#include "game/core/LevelPreload.h"

#include "engine/core/Fields.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"

namespace salon {

std::string LevelPreload::FaceTemplatePath(FaceType face) {
    return std::string(kFacePrefabFolder) + engine::EnumName(face);
}

std::shared_ptr<engine::GameObject> LevelPreload::FaceOfLevel(int levelId) {
    // The catalogue is the one the make-over scene reads: loaded here, it
    // is shared with the scene's level manager.
    auto catalogue = engine::Resources::TryLoad<LevelConfigurationFile>(LevelManager::kCataloguePath);
    if (!catalogue) return nullptr;
    for (const _levelData& record : catalogue->_LevelInfo)
        if (record.levelId == levelId)
            return engine::Resources::TryLoad<engine::GameObject>(FaceTemplatePath(record.faceType));
    return nullptr;
}

std::shared_ptr<engine::GameObject> LevelPreload::FaceOfStoredLevel() {
    return FaceOfLevel(engine::PlayerPrefs::GetInt(PrefKeys::LevelId, 1));
}

}  // namespace salon
