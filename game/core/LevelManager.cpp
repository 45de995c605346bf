#include "game/core/LevelManager.h"

#include <algorithm>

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
    for (size_t i = 0; i < _LevelInfo.size(); ++i) {
        if (_LevelInfo[i].levelId != static_cast<int>(i) + 1)
            engine::Debug::LogWarning("Level catalogue \"" + std::string(path) + "\": record " + std::to_string(i + 1) +
                                      " has levelId " + std::to_string(_LevelInfo[i].levelId));
        DropToolsOutOfStep(_LevelInfo[i], path);
    }
    return true;
}

void LevelManager::DropToolsOutOfStep(_levelData& level, std::string_view path) {
    // Steps run 0, 1, 2 ... while there are tools: a tool whose step lies
    // outside that would never come, and a huge one would make the tool bar
    // count up to it.
    const int steps = static_cast<int>(std::min<size_t>(level.tools.size(), kMaxToolsPerLevel));
    std::vector<ToolInfo> kept;
    kept.reserve(static_cast<size_t>(steps));
    for (size_t t = 0; t < level.tools.size(); ++t) {
        const ToolInfo& tool = level.tools[t];
        if (t >= kMaxToolsPerLevel || tool.Number < 0 || tool.Number >= steps) {
            engine::Debug::LogWarning("Level catalogue \"" + std::string(path) + "\": level " +
                                      std::to_string(level.levelId) + " tool " + std::to_string(t + 1) + " (" +
                                      engine::EnumName(tool.mode) + ") has step Number " + std::to_string(tool.Number) +
                                      " outside 0.." + std::to_string(steps - 1) + "; it is left out");
            continue;
        }
        kept.push_back(tool);
    }
    level.tools = std::move(kept);
}

const _levelData* LevelManager::FindLevel(int levelId) const {
    for (const auto& record : _LevelInfo)
        if (record.levelId == levelId) return &record;
    return nullptr;
}

}  // namespace salon
