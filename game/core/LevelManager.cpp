#include "game/core/LevelManager.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace salon {

bool LevelManager::LoadCatalogue(std::string_view path) {
    levelCF = engine::Resources::Load<LevelConfigurationFile>(path);
    if (!levelCF) {
        engine::Debug::LogError("Level catalogue \"" + std::string(path) + "\" could not be read; no levels to play");
        _LevelInfo.clear();
        return false;
    }
    _LevelInfo = levelCF->_LevelInfo;
    allLevel = levelCF->allLevel;
    if (_LevelInfo.empty()) {
        engine::Debug::LogError("Level catalogue \"" + std::string(path) + "\" holds no levels");
        return false;
    }
    // The level runtime relies on ids 1..count in order; say so when the
    // authored file breaks that, so the faulty record is easy to find.
    for (size_t i = 0; i < _LevelInfo.size(); ++i)
        if (_LevelInfo[i].levelId != static_cast<int>(i) + 1)
            engine::Debug::LogWarning("Level catalogue \"" + std::string(path) + "\": record " + std::to_string(i + 1) +
                                      " has levelId " + std::to_string(_LevelInfo[i].levelId));
    return true;
}

const _levelData* LevelManager::FindLevel(int levelId) const {
    for (const auto& record : _LevelInfo)
        if (record.levelId == levelId) return &record;
    return nullptr;
}

}  // namespace salon
