/*
 * Keeps the table of loadable scenes and swaps the active one. LoadScene and LoadSceneAsync only
 * record a request; ProcessPendingLoad later destroys the old roots, installs a new Scene, fills
 * it from a builder or scene file and then tells the listeners. One request waits at a time, and a
 * newer one displaces it. Objects handed to DontDestroyOnLoad sit in a second scene that loads
 * leave alone and UnloadAll empties. All this shares one state without locking, so calls belong on
 * one thread.
 */
#include "engine/core/Scene.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"

namespace engine {
namespace {

// Filled by either Register (builder) or RegisterFile (file); a builder wins in BuildScene.
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    std::string file;  // resource path of a scene file
};

struct SceneState {
    std::map<int, SceneEntry> registry;
    std::unique_ptr<Scene> active = std::make_unique<Scene>(-1, "Untitled");
    std::unique_ptr<Scene> survivors = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    // Negative means nothing is waiting. pendingOp alone cannot tell, since it is null for a plain
    // LoadScene.
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingOp;
    std::vector<std::function<void(Scene&)>> listeners;
};

SceneState& S() {
    // Created on first use, so registering from another file's static initialiser works too.
    static SceneState s;
    return s;
}

void BuildScene(Scene& scene, const SceneEntry& entry) {
    if (entry.builder) {
        try {
            entry.builder(scene);
        } catch (const std::exception& e) {
            // The load carries on with whatever was built before the exception, and the scene
            // still ends up marked as loaded.
            Debug::LogError("Scene " + entry.name + " failed to build: " + e.what());
        }
        return;
    }
    if (!entry.file.empty()) {
        auto roots = Prefab::LoadSceneFile(entry.file);
        for (auto& root : roots) {
            // The loaded roots are only templates, freed when this block ends; the copies are what
            // lives in the game.
            GameObject* go = Instantiate(root.get());
            if (go) go->name = root->name;  // scene objects keep their names
        }
    }
}

}  // namespace

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
Scene::~Scene() = default;

// Returns a snapshot of non-owning pointers, so a caller can destroy or move roots while walking
// it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its earlier entry.
    S().registry[buildIndex] = SceneEntry{std::move(name), std::move(builder), {}};
}

void SceneManager::RegisterFile(int buildIndex, std::string name, std::string resourcePath) {
    S().registry[buildIndex] = SceneEntry{std::move(name), nullptr, std::move(resourcePath)};
}

void SceneManager::ClearRegistry() { S().registry.clear(); }

int SceneManager::BuildIndexOf(std::string_view name) {
    for (const auto& [i, e] : S().registry)
        if (e.name == name) return i;
    return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }

// Records the load without starting it; op is null for a plain LoadScene. An unknown index is
// refused before anything changes, so a request already waiting stays in place.
static bool Request(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    auto& s = S();
    if (!s.registry.count(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build list");
        return false;
    }
    // Only the latest request is carried out; an earlier one ends without loading.
    if (s.pendingOp && s.pendingOp != op) {
        Debug::Log("Scene load of build index " + std::to_string(s.pendingIndex) +
                   " was superseded by a load of build index " + std::to_string(buildIndex));
        s.pendingOp->status = AsyncStatus::Superseded;
        s.pendingOp->isDone = true;
    }
    s.pendingIndex = buildIndex;
    s.pendingOp = std::move(op);
    return true;
}

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex, nullptr); }

void SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    LoadScene(index);
}

// Never returns null. A refused request comes back already done with status Failed, so code
// waiting on isDone does not hang but must check the status.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->targetIndex = buildIndex;
    // The frame that asks; a request between frames belongs to the next one.
    op->requestedFrame = Engine::inFrame() ? Time::frameCount : Time::frameCount + 1;
    if (!Request(buildIndex, op)) {
        op->status = AsyncStatus::Failed;
        op->isDone = true;
    }
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build list");
        auto op = std::make_shared<AsyncOperation>();
        op->status = AsyncStatus::Failed;
        op->isDone = true;
        return op;
    }
    return LoadSceneAsync(index);
}

Scene& SceneManager::GetActiveScene() { return *S().active; }
Scene& SceneManager::DontDestroyScene() { return *S().survivors; }

bool SceneManager::HasPendingLoad() { return S().pendingIndex >= 0; }

namespace {
// Counts scene swaps, including ones whose builder fails; UnloadAll does not add to it.
uint64_t g_loads = 0;
}  // namespace

uint64_t SceneManager::loadCount() { return g_loads; }

void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (s.pendingIndex < 0) return;
    // Without an op the load goes ahead now. One requested in frame 10 is held through frame 10
    // and can load from frame 11, provided allowSceneActivation is set.
    if (s.pendingOp) {
        // Background loads finish on a later frame than the one that asked.
        if (Time::frameCount <= s.pendingOp->requestedFrame || !s.pendingOp->allowSceneActivation) {
            // isDone stays false while held, so code that delays activation has to watch progress
            // instead.
            s.pendingOp->progress = 0.9f;
            return;
        }
    }
    int index = s.pendingIndex;
    auto op = s.pendingOp;
    // Cleared before any callback runs, so a load requested from OnDestroy, the builder or a
    // listener stays queued for a later call instead of being wiped.
    s.pendingIndex = -1;
    s.pendingOp.reset();
    // A copy, because those callbacks may change the registry.
    const SceneEntry entry = s.registry[index];

    // Everything not marked to survive goes, with the usual OnDisable/OnDestroy.
    for (GameObject* root : s.active->GetRootGameObjects()) Destroy(root);
    // Carries out the queued destroys now, while the old Scene still exists; the next line frees
    // it.
    Engine::FlushDestroys();
    s.active = std::make_unique<Scene>(index, entry.name);
    ++g_loads;
    Debug::Log("Loaded scene " + std::to_string(index) + " \"" + entry.name + "\"");
    const auto buildStart = std::chrono::steady_clock::now();
    // The new scene is already active here, so a builder that calls GetActiveScene gets the one
    // being built.
    BuildScene(*s.active, entry);
    s.active->SetLoaded(true);
    if (op) {
        op->progress = 1.0f;
        op->status = AsyncStatus::Loaded;
        op->isDone = true;
    }
    // Iterates over a copy, since a listener may add another and reallocate the list; the added
    // one first hears of the next load.
    auto listeners = s.listeners;
    for (auto& fn : listeners) fn(*s.active);
    // Includes the listeners' time but not the teardown of the old scene.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart).count();
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", ms);
    Debug::Log("Scene " + std::to_string(index) + " \"" + entry.name + "\" built in " + figure + " ms");
}

// Resets to two empty scenes, survivors included. The registry stays, so scenes can be loaded
// again, but listeners have to be added anew.
void SceneManager::UnloadAll() {
    auto& s = S();
    for (GameObject* root : s.active->GetRootGameObjects()) Destroy(root);
    for (GameObject* root : s.survivors->GetRootGameObjects()) Destroy(root);
    Engine::FlushDestroys();
    s.active = std::make_unique<Scene>(-1, "Untitled");
    s.survivors = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    if (s.pendingOp) {
        // Nothing is left to load into; the waiting load ends unloaded.
        s.pendingOp->status = AsyncStatus::Superseded;
        s.pendingOp->isDone = true;
    }
    // Done after the flush, so a load requested by a callback during teardown is dropped as well.
    s.pendingIndex = -1;
    s.pendingOp.reset();
    s.listeners.clear();
}

void SceneManager::AddLoadedListener(std::function<void(Scene&)> fn) { S().listeners.push_back(std::move(fn)); }

void DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->isLive()) return;
    // Only a root survives scene loads; a child would take its whole root along.
    if (go->parentObject()) {
        Debug::LogError("DontDestroyOnLoad only works for root objects: '" + go->name + "' is a child of '" +
                        go->parentObject()->name + "'");
        return;
    }
    Scene* scene = go->scene();
    Scene& keep = SceneManager::DontDestroyScene();
    // Already kept, so repeated calls change nothing.
    if (scene == &keep) return;
    // Ownership moves from the old scene's list to the survivors' list; in between, this local
    // holds the object and would destroy it if it were not passed on.
    auto owned = GameObject::Access::Detach(go);
    if (!owned) return;
    GameObject::Access::SetScene(go, &keep);
    keep.roots().push_back(std::move(owned));
}

}  // namespace engine
