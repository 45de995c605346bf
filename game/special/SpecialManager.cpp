#include "game/special/SpecialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"

namespace salon {

using engine::Debug;

void SpecialManager::Start() {
    const std::string name = GameData::SpeclalLevelName;
    // Unfinished until the result screen's next button says otherwise: a
    // phone may end the app without notice.
    GameData::SaveSpecialLevel(true);
    if (!SpecialLevelManager::instance) {
        // Opened without the loading scene (a resumed test run, a tool): the
        // run-wide manager comes up here and stays.
        Debug::LogWarning("The special-level scene opened without its manager; it is made now");
        engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
    }
    SpecialLevelManager* manager = SpecialLevelManager::instance.get();
    if (!manager) {
        Debug::LogError("The special-level scene has no manager; back to the make-over");
        StartCoroutine(BackToMakeOver());
        return;
    }
    if (!manager->OpenMiniLevel(name)) {
        Debug::LogWarning("No mini-game entry is called \"" + name + "\"; back to the make-over scene");
        StartCoroutine(BackToMakeOver());
        return;
    }
    engine::GameObject* level = manager->levelBase.get();
    if (!level || !level->GetComponent<SpecialLevelBase>()) {
        Debug::LogError("The special level \"" + name + "\" could not be made from its template" +
                        (level ? " (it has no SpecialLevelBase)" : "") + "; back to the make-over");
        if (level) level->SetActive(false);
        StartCoroutine(BackToMakeOver());
        return;
    }
    opened_ = true;
    Debug::Log("Special level \"" + name + "\" opened");
}

engine::IEnumerator SpecialManager::BackToMakeOver() {
    if (engine::GameObject* notice = fallbackNotice.get()) notice->SetActive(true);
    co_await engine::WaitForSeconds(kFallbackDelay);
    // Nothing to resume and nothing earned; the next face end offers the next group.
    GameData::SaveSpecialLevel(false);
    if (SpecialLevelManager* manager = SpecialLevelManager::instance.get()) manager->AddSpecialIndex();
    engine::SceneManager::LoadSceneAsync(SpecialLevelManager::kMakeOverScene);
}

}  // namespace salon
