#pragma once
// The level catalogue of the make-over scene: every make-over level in play
// order, read from the catalogue data file, and the dress-up's ornament list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Prefab.h"
#include "game/core/LevelRecords.h"
#include "game/core/OrnamentsList.h"

namespace salon {

// The authored catalogue as a data file holds it.
class LevelConfigurationFile : public engine::ScriptableObject {
public:
    std::vector<_levelData> _LevelInfo;
    std::vector<_levelData> allLevel;
    FIELDS(_LevelInfo, allLevel)
};

class LevelManager : public engine::Component {
public:
    // Where the catalogue and the ornament list live in the content.
    static constexpr const char* kCataloguePath = "Data/LevelCatalogue";
    static constexpr const char* kOrnamentsPath = "Data/OrnamentsList";

    std::vector<_levelData> _LevelInfo;   // the catalogue in play order
    std::vector<_levelData> allLevel;     // authoring copy
    std::shared_ptr<LevelConfigurationFile> levelCF;
    std::shared_ptr<OrnamentsList> OList;
    FIELDS(_LevelInfo, allLevel, levelCF, OList)

    // Fills the catalogue from the data file at `path`. A missing or empty
    // file is an error line and leaves the catalogue empty.
    bool LoadCatalogue(std::string_view path = kCataloguePath);

    // Tools a level may have; a catalogue record with more is cut there.
    static constexpr size_t kMaxToolsPerLevel = 256;
    // Leaves out (with a log line) the tools of `level` whose step Number is
    // not one of the level's steps 0..count-1.
    static void DropToolsOutOfStep(_levelData& level, std::string_view path);

    // The first record with that id, or none.
    const _levelData* FindLevel(int levelId) const;
    int LevelCount() const { return static_cast<int>(_LevelInfo.size()); }
};

}  // namespace salon
