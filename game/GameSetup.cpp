#include "game/GameSetup.h"

#include "engine/core/Scene.h"

namespace salon {

void RegisterGame() {
    using engine::Scene;
    using engine::SceneManager;
    // The build list of scenes. Their contents are built by the game's
    // subsystems as they arrive.
    SceneManager::Register(0, "Loading", [](Scene&) {});
    SceneManager::Register(1, "GameScene", [](Scene&) {});
    SceneManager::Register(2, "SpecialLevel", [](Scene&) {});
    SceneManager::Register(3, "ClearScene", [](Scene&) {});
}

}  // namespace salon
