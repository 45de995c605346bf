/*
 * Keeps the ownership tree of objects and runs the lifecycle callbacks that follow from changes to
 * it. An object is built detached, linked under a parent or into a scene's roots, marked live, and
 * then UpdateActiveInHierarchy carries the active state down the tree, calling Activate or
 * Deactivate where it changed. Callbacks may add components, move objects or switch them off in
 * the middle of this, so loops go by index or by Ref and check the state again after a callback.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Brings one object's components up: Awake the first time, then OnEnable.
void Activate(GameObject* go) {
    const auto& comps = go->components();
    // The size is read again on each pass, because a callback may add components and reallocate
    // the vector. The raw pointer c survives that, since only the owning pointers move.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        auto& in = c->internal();
        if (!in.awakeCalled) {
            // Set before the call, so that an Awake which turns its object off and on again is not
            // entered a second time.
            in.awakeCalled = true;
            Engine::Guard("Awake", c, [c] { c->Awake(); });
            if (!go->activeInHierarchy()) return;  // Awake turned the object off
        }
        if (c->enabled()) {
            Engine::RunOnEnable(c);
            if (!go->activeInHierarchy()) return;  // OnEnable turned the object off
        }
    }
}

void Deactivate(GameObject* go) {
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        routines::StopAll(c);  // routines end with their object's activity
        Engine::RunOnDisable(c);
    }
}

}  // namespace

GameObject::GameObject() { control()->object = this; }

// Children go before components, and components from last to first. The Transform, which
// NewDetached puts in first, is therefore still there while the others are destroyed.
GameObject::~GameObject() {
    ClearControl();
    // Children and components go with their owner; the engine's lists drop
    // them in their destructors.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    auto owned = Access::NewDetached(name);
    GameObject* go = owned.get();
    if (parent) {
        Access::AttachChild(parent->gameObject(), std::move(owned));
    } else {
        Scene& scene = SceneManager::GetActiveScene();
        Access::SetScene(go, &scene);
        scene.roots().push_back(std::move(owned));
        // Live must be set before the active state: on an object that is not live,
        // UpdateActiveInHierarchy only records flags and Awake would not run. The object is
        // already in the roots by then, so its callbacks can find it there.
        go->SetLive(true);
        go->UpdateActiveInHierarchy(true);
    }
    return go;
}

// The result has no parent or scene and is not live. The Transform is put in by hand, which makes
// it the first component and sets transform_ before anything else uses it.
std::unique_ptr<GameObject> GameObject::Access::NewDetached(std::string_view name) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name = std::string(name);
    auto t = std::make_unique<Transform>();
    go->transform_ = t.get();
    t->gameObject_ = go.get();
    t->name = go->name;
    t->internal().awakeCalled = false;
    go->components_.push_back(std::move(t));
    return go;
}

bool GameObject::destroyPending() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g->destroyQueued_ || g->destroying_) return true;
    return false;
}

// Only a root carries scene_, as AttachChild clears it on children. Moving a subtree to another
// scene thus needs no update of its descendants.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::SetLive(bool live) {
    live_ = live;
    for (auto& c : children_) c->SetLive(live);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // With activeSelf_ true under an inactive parent this is false; activeSelf_ is kept and counts
    // again once the parent is active.
    bool now = parentActive && activeSelf_;
    if (!live_) {
        activeInHierarchy_ = now;
        for (auto& c : children_) c->UpdateActiveInHierarchy(now);
        return;
    }
    // No change here means none below either, so the walk stops. This is also why moving an object
    // between two active parents runs no callbacks.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks, so they read the new state and a nested SetActive compares
    // against it.
    activeInHierarchy_ = now;
    if (now) {
        Activate(this);
        // A callback turned the object off again. The nested call has already dealt with the
        // children, so this outer pass must not touch them.
        if (!activeInHierarchy_) return;
    } else {
        Deactivate(this);
    }
    // The children there were, by reference: a callback may destroy or move
    // one of them (which then takes its own state from its new place).
    if (children_.empty()) return;
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (const auto& c : children_) children.emplace_back(c.get());
    for (const Ref<GameObject>& ref : children) {
        if (now && !activeInHierarchy_) return;
        GameObject* child = ref.get();
        // Passes the current flag, not `now`: if a callback turned this object back on during a
        // switch-off, the remaining children follow the newer state.
        if (child && child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent this flag is all that changes, because the state in the hierarchy
    // stays false and no callback runs.
    activeSelf_ = value;
    Access::ActivationChanged(this);
}

void GameObject::Access::ActivationChanged(GameObject* go) {
    // An object without a parent counts as having an active one, so a root depends on its own flag
    // alone.
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
    go->UpdateActiveInHierarchy(parentActive);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    TypeRegistry::Of(*component);  // make sure the type has an entry
    Component* c = component.get();
    c->gameObject_ = this;
    c->name = name;
    components_.push_back(std::move(component));
    // On an object that is not live or not active, awakeCalled stays false and Activate runs Awake
    // later, when the object first comes up.
    if (live_ && activeInHierarchy_) {
        auto& in = c->internal();
        in.awakeCalled = true;
        Engine::Guard("Awake", c, [c] { c->Awake(); });
        // Checked again because Awake may have turned the object off; OnEnable then waits for the
        // next activation.
        if (activeInHierarchy_ && c->enabled()) Engine::RunOnEnable(c);
    }
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto c = TypeRegistry::Create(typeName);
    if (!c) {
        Debug::LogWarning("AddComponent: unknown component type \"" + std::string(typeName) + "\" on '" + name + "'");
        return nullptr;
    }
    return AddComponent(std::move(c));
}

void GameObject::Access::BindComponent(GameObject* go, Component* c) { c->gameObject_ = go; }

// Hands ownership to the caller without running callbacks; null when the component is not on this
// object.
std::unique_ptr<Component> GameObject::Access::RemoveComponent(GameObject* go, Component* c) {
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            std::unique_ptr<Component> owned = std::move(*it);
            comps.erase(it);
            return owned;
        }
    }
    return nullptr;
}

// The caller must keep the result, since dropping it destroys the whole subtree. Live and active
// flags stay as they were until the object is attached again. An object with neither parent nor
// scene gives null.
std::unique_ptr<GameObject> GameObject::Access::Detach(GameObject* go) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parent_) {
        list = &go->parent_->children_;
    } else if (go->scene_) {
        list = &go->scene_->roots();
    }
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list->erase(it);
            go->parent_ = nullptr;
            go->scene_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::Access::AttachChild(GameObject* parent, std::unique_ptr<GameObject> child, int index) {
    GameObject* c = child.get();
    c->parent_ = parent;
    c->scene_ = nullptr;
    auto& list = parent->children_;
    // A negative or too large index appends: in a list of 3, index 0 puts the child first and
    // index 5 puts it last.
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(child));
    else
        list.insert(list.begin() + index, std::move(child));
    c->SetLive(parent->live_);
    c->UpdateActiveInHierarchy(parent->activeInHierarchy_);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject* go) {
        // The walk cannot be stopped early, so this test keeps the first match while the rest is
        // still visited.
        if (!found && go->name == name) found = go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject* go) {
        if (!found && go->tag == t) found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    ForEachLiveObject([&](GameObject* go) {
        if (go->tag == t) out.push_back(go);
    });
    return out;
}

void GameObject::SendMessage(std::string_view methodName, bool requireReceiver) {
    SendMessage(methodName, MethodArg{}, requireReceiver);
}

void GameObject::SendMessage(std::string_view methodName, const MethodArg& arg, bool requireReceiver) {
    bool received = false;
    // By index: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!TypeRegistry::FindMethod(*c, methodName)) continue;
        received = true;
        // The name is copied into a string because a string_view need not end in a zero byte; the
        // temporary lives until Guard returns.
        Engine::Guard(std::string(methodName).c_str(), c, [&] { c->CallMethod(methodName, arg); });
    }
    if (!received && requireReceiver)
        Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver on '" + name + "'");
}

// Parent first, then each child's subtree in order, inactive objects included. A missing receiver
// is not logged.
void GameObject::BroadcastMessage(std::string_view methodName) {
    SendMessage(methodName);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(methodName);
}

}  // namespace engine
