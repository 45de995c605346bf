#include "game/core/Loading.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/core/GameData.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelPreload.h"

namespace salon {

void Loading::Start() {
    engine::Application::targetFrameRate = 60;
    StartCoroutine(OpenFirstScene());
}

int Loading::FirstScene() {
    if (!GameData::GetSpecialLevel()) return kMakeOverScene;
    if (SpecialLevels::Known(GameData::SpeclalLevelName)) return kSpecialLevelScene;
    // A record of a mini-game this game does not have can never be resumed:
    // it is dropped, so the next start does not come back to it.
    engine::Debug::LogWarning("The unfinished special level \"" + GameData::SpeclalLevelName +
                              "\" is not one of the game's; it is dropped and the make-over opens");
    GameData::SaveSpecialLevel(false);
    return kMakeOverScene;
}

engine::IEnumerator Loading::OpenFirstScene() {
    co_await engine::WaitForSeconds(kPause);
    // A first start goes on once the player has answered the privacy policy.
    if (PrivacyPolicy::Waiting()) {
        co_await engine::WaitWhile(&PrivacyPolicy::Waiting);
    }
    const int first = FirstScene();
    // The level's face is read while the loading screen still shows, so the
    // make-over scene's first frame does not stall on it.
    if (first == kMakeOverScene) LevelPreload::FaceOfStoredLevel();
    engine::SceneManager::LoadSceneAsync(first);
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
