#include "game/GameSetup.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/UmengSDKManager.h"
#include "game/core/GameData.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/meta/NumberManager.h"
#include "game/util/EventManager.h"

namespace salon {

namespace {

void RegisterTypes() {
    using engine::TypeRegistry;
    // Game core.
    TypeRegistry::Register<GameData>("GameData");
    TypeRegistry::Register<LevelManager>("LevelManager");
    TypeRegistry::Register<LevelItem>("LevelItem");
    engine::RegisterDataAsset<LevelConfigurationFile>();
    engine::RegisterDataAsset<OrnamentsList>();
    // Shared utilities.
    TypeRegistry::Register<EventManager>("EventManager");
    // Meta features.
    TypeRegistry::Register<NumberManager>("NumberManager");
    // Services: the facade, and the adapters it may create by class name.
    TypeRegistry::Register<SDKBinding>("SDKBinding");
    TypeRegistry::Register<SDKRateUs>("SDKRateUs");
    TypeRegistry::Register<UmengSDKManager>("UmengSDKManager");
}

}  // namespace

void RegisterGame() {
    using engine::Scene;
    using engine::SceneManager;
    RegisterTypes();
    SceneManager::Register(0, "Loading", [](Scene&) {});
    SceneManager::Register(1, "GameScene", [](Scene&) {});
    SceneManager::Register(2, "SpecialLevel", [](Scene&) {});
    SceneManager::Register(3, "ClearScene", [](Scene&) {});
}

}  // namespace salon
