#pragma once
// The start-up of the loading scene: fixes the frame rate and, after a short
// pause, opens the make-over scene, or the special-level scene when a
// special level of the game was left unfinished.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace salon {

class Loading : public engine::Component {
public:
    static constexpr float kPause = 2.0f;

    engine::Ref<engine::GameObject> jiankanggonggao;  // the start-up notice on the loading screen
    FIELDS(jiankanggonggao)

    static constexpr int kMakeOverScene = 1;
    static constexpr int kSpecialLevelScene = 2;

    void Start() override;

    // The scene the start-up opens: the special-level scene only to resume
    // an unfinished special level the game knows, otherwise the make-over
    // scene (a record of an unknown one is cleared).
    static int FirstScene();

private:
    engine::IEnumerator OpenFirstScene();
};

// A transit scene, "ClearScene", that frees memory before it opens the scene
// it was given by name.
class ClearSceneData : public engine::Component {
public:
    static inline std::string nextSceneName;
    std::shared_ptr<engine::AsyncOperation> async;

    static void LoadLevel(std::string _nextSceneName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::IEnumerator LoadNext();
};

}  // namespace salon
