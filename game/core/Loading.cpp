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
    // A named lambda: one written inside the co_await, capturing the shared
    // pointer, would be destroyed twice by GCC 12's coroutines.
    auto loaded = [pending] { return pending->isDone; };
    co_await engine::WaitUntil(loaded);
}

}  // namespace salon
