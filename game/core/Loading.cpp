#include "game/core/Loading.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"

namespace salon {

void Loading::Start() {
    engine::Application::targetFrameRate = 60;
    StartCoroutine(OpenFirstScene());
}

engine::IEnumerator Loading::OpenFirstScene() {
    co_await engine::WaitForSeconds(kPause);
    if (GameData::GetSpecialLevel())
        engine::SceneManager::LoadSceneAsync(2);
    else
        engine::SceneManager::LoadSceneAsync(1);
}

void ClearSceneData::LoadLevel(std::string _nextSceneName) {
    nextSceneName = std::move(_nextSceneName);
    engine::SceneManager::LoadScene("ClearScene");
}

void ClearSceneData::Awake() { engine::Resources::UnloadUnusedAssets(); }

void ClearSceneData::Start() { StartCoroutine(LoadNext()); }

void ClearSceneData::OnDestroy() { async.reset(); }

engine::IEnumerator ClearSceneData::LoadNext() {
    async = engine::SceneManager::LoadSceneAsync(nextSceneName);
    std::shared_ptr<engine::AsyncOperation> pending = async;
    // A named awaiter: a temporary one holding a capturing lambda is
    // destroyed twice by GCC 12's coroutines.
    engine::WaitUntil loaded([pending] { return pending->isDone; });
    co_await loaded;
}

}  // namespace salon
