#pragma once
// GameObject: a named node of the scene hierarchy holding components.
//
// Objects are owned by their parent (or, at the root, by their scene); game
// code holds them through Ref<GameObject> fields or plain pointers that do
// not outlive the current call. Create them with GameObject::Create or
// Instantiate, remove them with Destroy (takes effect at the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct MethodArg;

class GameObject : public Object, public RefTarget {
public:
    // A new active object with a Transform, at the root of the active scene
    // or under `parent`.
    static GameObject* Create(std::string_view name = "GameObject", Transform* parent = nullptr);
    // The first active object of that name in any loaded scene, or none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Changing to the current value does nothing.
    void SetActive(bool value);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    // The scene this object lives in, or none for prefab templates.
    Scene* scene() const;
    // Live objects take part in the frame loop; prefab templates do not.
    bool isLive() const { return live_; }
    // Destroy was asked for this object or one above it, or it is being
    // destroyed now: the frame loop no longer calls, animates or draws it.
    bool destroyPending() const;
    // One of its components' callbacks is running now (a lifecycle call, a
    // message, an event handler, a routine), or it is being destroyed: it
    // cannot be destroyed at once or moved in the hierarchy until that ends.
    bool inUse() const { return busy_ > 0 || destroying_; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component created elsewhere (by type name, by copy).
    Component* AddComponent(std::unique_ptr<Component> component);
    // Adds a registered component type by name; none (and a log line) if unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under that name on every component that has
    // one; logs when none has it and `requireReceiver` is set.
    void SendMessage(std::string_view methodName, bool requireReceiver = false);
    void SendMessage(std::string_view methodName, const MethodArg& arg, bool requireReceiver = false);
    void BroadcastMessage(std::string_view methodName);

    // --- hierarchy (Transform offers the same with transform semantics) ---
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& childObjects() const { return children_; }

    // Engine-internal.
    struct Access;

private:
    friend class Transform;
    friend class Scene;
    friend struct Access;
    GameObject();

    void UpdateActiveInHierarchy(bool parentActive);
    void SetLive(bool live);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Scene* scene_ = nullptr;  // for roots
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;  // its OnDisable/OnDestroy pass runs
    int busy_ = 0;             // callbacks of its components on the stack
};

// Ownership moves and lifecycle steps the engine's own parts perform.
struct GameObject::Access {
    static std::unique_ptr<GameObject> NewDetached(std::string_view name);
    static std::unique_ptr<GameObject> Detach(GameObject* go);
    static void AttachChild(GameObject* parent, std::unique_ptr<GameObject> child, int index = -1);
    static bool& DestroyQueued(GameObject* go) { return go->destroyQueued_; }
    static bool& Destroying(GameObject* go) { return go->destroying_; }
    // Marks the object in use while it lives (see inUse).
    class Busy {
    public:
        explicit Busy(GameObject* go) : go_(go) {
            if (go_) ++go_->busy_;
        }
        ~Busy() {
            if (go_) --go_->busy_;
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        GameObject* go_;
    };
    static void SetLive(GameObject* go, bool live) { go->SetLive(live); }
    static void SetActiveSelfQuiet(GameObject* go, bool v) { go->activeSelf_ = v; }
    static void SetScene(GameObject* go, Scene* s) { go->scene_ = s; }
    static void ActivationChanged(GameObject* go);
    static std::unique_ptr<Component> RemoveComponent(GameObject* go, Component* c);
    static void BindComponent(GameObject* go, Component* c);
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    TypeRegistry::Ensure<T>();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AddComponent(std::unique_ptr<Component>(std::move(owned)));
    return raw;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_ || !live_)
        if (T* t = GetComponent<T>()) return t;
    // Depth-first, in child order.
    std::vector<const GameObject*> stack;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && live_ && !g->activeInHierarchy_) continue;
        if (T* t = g->GetComponent<T>()) return t;
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && live_ && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
