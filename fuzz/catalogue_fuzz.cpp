// The level catalogue: its file read as the game reads it, then its checks.
#include "engine/resources/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    salon_fuzz::WriteFile(salon_fuzz::ContentRoot() / "Data/FuzzCatalogue.json", data, size);
    engine::Resources::UnloadAll();
    auto file = engine::Resources::Load<salon::LevelConfigurationFile>("Data/FuzzCatalogue");
    if (!file) return 0;
    for (salon::_levelData& level : file->_LevelInfo) salon::LevelManager::DropToolsOutOfStep(level, "Data/FuzzCatalogue");
    return 0;
}
