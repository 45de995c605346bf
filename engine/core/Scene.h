#pragma once
// Scenes: the build list (0 loading, 1 make-over, 2 special level, plus the
// transit scene) and the loaded scene that owns the root objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

    // Engine-internal.
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
    void SetLoaded(bool v) { loaded_ = v; }

private:
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// How a scene load started with LoadSceneAsync ended, if it has.
enum class AsyncStatus {
    Loading,     // still waiting for its frame (or for allowSceneActivation)
    Loaded,      // its scene is the active scene now
    Superseded,  // a later load request took its place; its scene was not loaded
    Failed,      // the scene is not in the build list
};

// Progress of a scene load started with LoadSceneAsync. isDone turns true
// once the operation has ended either way, so a routine waiting on it goes
// on; `status` tells whether its scene was loaded. Progress reaches 1 only
// for a load that happened and keeps its last value otherwise.
class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.0f;
    AsyncStatus status = AsyncStatus::Loading;
    bool succeeded() const { return status == AsyncStatus::Loaded; }
    // While false, the load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    int targetIndex = -1;
    int requestedFrame = 0;
};

class SceneManager {
public:
    // What a scene holds: a builder that creates its objects, or a scene
    // file (resource path, JSON list of object trees in the prefab format).
    using Builder = std::function<void(Scene&)>;
    static void Register(int buildIndex, std::string name, Builder builder);
    static void RegisterFile(int buildIndex, std::string name, std::string resourcePath);
    static void ClearRegistry();

    // Loads take effect at the end of the current frame (after destroys):
    // every object not marked to survive is destroyed and the new scene is
    // built. Unknown scenes are a log line and no change.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // The scene that holds objects marked with DontDestroyOnLoad.
    static Scene& DontDestroyScene();
    // Build index of a registered name, or -1.
    static int BuildIndexOf(std::string_view name);
    // Engine-internal: run at the end of a frame.
    static void ProcessPendingLoad();
    static bool HasPendingLoad();
    // Scene loads done so far (tells a new scene from the one before, even
    // when the same one is loaded again).
    static uint64_t loadCount();
    // Tears everything down (end of the program, tests).
    static void UnloadAll();
    // Called after every completed load with the new scene.
    static void AddLoadedListener(std::function<void(Scene&)> fn);
};

void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
