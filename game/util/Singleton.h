#pragma once
// The scene-wide singleton accessor: Singleton<T>::Instance() answers the one
// T, finding it in the loaded scenes or creating it on an object of its own
// that survives scene loads.
//
// Creation is guarded by a recursive lock and the instance is published
// before the new component wakes, so a T whose Awake (or anything it calls)
// asks for the instance again gets the one being created instead of a second
// one or a deadlock.
#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace salon {

template <class T>
class Singleton {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (T* existing = _Instance.get()) return existing;
        if (T* found = engine::FindObjectOfType<T>()) {
            _Instance = found;
            // Its whole root survives scene loads with it.
            engine::DontDestroyOnLoad(found->transform()->root()->gameObject());
            return found;
        }
        // Inactive while the component is attached, so that it wakes only
        // once it is the published instance.
        engine::GameObject* go = engine::GameObject::Create(ClassName());
        go->SetActive(false);
        T* created = go->AddComponent<T>();
        _Instance = created;
        engine::DontDestroyOnLoad(go);
        go->SetActive(true);
        return _Instance.get();
    }

    // The instance if there is one, without finding or creating it.
    static T* Peek() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        return _Instance.get();
    }
    // Publishes an instance that made itself (a T placed in a scene).
    static void SetInstance(T* instance) {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _Instance = instance;
    }

    // The object name for a new instance: the type's registered name, without
    // any namespace or dotted prefix.
    static std::string ClassName() {
        std::string name = engine::TypeRegistry::Ensure<T>().name;
        size_t cut = name.find_last_of(".:");
        return cut == std::string::npos ? name : name.substr(cut + 1);
    }

private:
    static inline std::recursive_mutex _lock;
    static inline engine::Ref<T> _Instance;
};

}  // namespace salon
