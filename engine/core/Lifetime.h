#pragma once
// Creating, copying, finding and destroying scene objects.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Transform;

// A deep copy of `original` (a prefab template or a live object) with all
// its children and components. References inside the copied hierarchy point
// into the copy; references outside it are kept. The copy is awake (and
// enabled where active) when this returns; Start runs before its first Update.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    if (!originalComponent) return nullptr;
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// Removes the object (with its children) or the component at the end of the
// frame, or after `delay` seconds of game time. Destroying twice is harmless.
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Removes at once. Not while the object (or one below it) is in use: from
// its own callbacks, an event or animation event it handles, one of its
// routines, or while it is being destroyed; then it logs an error and falls
// back to Destroy (end of the frame).
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* component);

// Every live, active-in-hierarchy object of all loaded scenes, in hierarchy order.
void ForEachLiveObject(const std::function<void(GameObject*)>& fn, bool includeInactive = false);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachLiveObject(
        [&](GameObject* go) {
            if (found) return;
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return;
                }
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachLiveObject(
        [&](GameObject* go) {
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
        },
        includeInactive);
    return out;
}

}  // namespace engine
