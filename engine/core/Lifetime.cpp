/*
 * Copies object hierarchies, passes destruction requests to the Engine, and walks the live
 * objects. Instantiate works in passes: PlanControls makes the control blocks, CloneTree builds a
 * detached copy, RemapTree turns inner references to the copies, and only then is the copy linked
 * and made live, which runs its callbacks. Destroy just queues, while DestroyImmediate tries at
 * once and falls back to the queue.
 */
#include "engine/core/Lifetime.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Lets Instantiate hand a new object the control block that the references
// copied into its hierarchy already point at.
struct HierarchyCopyAccess {
    // Moves the object pointer to the planned block and empties the old one. It must run before
    // anyone takes the target's own block, since a reference to that would then find no object. A
    // null block leaves the target as it is.
    static void Adopt(RefTarget& target, const std::shared_ptr<ObjectControl>& control) {
        if (!control || control == target.control_) return;
        control->object = target.control_->object;
        target.control_->object = nullptr;
        target.control_ = control;
    }
};

namespace {

using RemapTable = std::unordered_map<const Object*, std::shared_ptr<ObjectControl>>;

// Every object of the original, and every component that can be copied, gets
// the control block its copy will take, before anything is copied: a
// reference copied early (a listener of the root pointing at a child) then
// already finds its copy's block.
void PlanControls(const GameObject* src, detail::HierarchyCopy& plan) {
    plan.controls[src->control().get()] = std::make_shared<ObjectControl>();
    for (const auto& c : src->components()) {
        // The Transform is planned even if its type has no clone function, because CloneTree uses
        // the one NewDetached makes and copies its values by hand.
        const bool isTransform = c.get() == static_cast<Component*>(src->transform());
        if (isTransform || TypeRegistry::Of(*c).clone)
            plan.controls[c->control().get()] = std::make_shared<ObjectControl>();
    }
    for (const auto& child : src->childObjects()) PlanControls(child.get(), plan);
}

// Null for a component that was left out of the plan; Adopt then does nothing.
std::shared_ptr<ObjectControl> Planned(const detail::HierarchyCopy& plan, const RefTarget& original) {
    const auto* found = plan.Find(original.control().get());
    return found ? *found : nullptr;
}

// Makes `plan` the copy in progress for as long as it lives.
class CopyScope {
public:
    // The earlier plan is saved and put back, so a copy made inside another one does not end the
    // outer one. The plan must outlive the scope.
    explicit CopyScope(const detail::HierarchyCopy& plan) : previous_(detail::activeHierarchyCopy) {
        detail::activeHierarchyCopy = &plan;
    }
    ~CopyScope() { detail::activeHierarchyCopy = previous_; }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

private:
    const detail::HierarchyCopy* previous_;
};

// Builds the copy of one object and its subtree, and fills `remap` from each original to its
// copy's control block. The tree stays detached and not live, so adding components and children
// here runs no callbacks.
std::unique_ptr<GameObject> CloneTree(const GameObject* src, RemapTable& remap, const detail::HierarchyCopy& plan) {
    auto copy = GameObject::Access::NewDetached(src->name);
    HierarchyCopyAccess::Adopt(*copy, Planned(plan, *src));
    copy->layer = src->layer;
    copy->tag = src->tag;
    // Sets the flag alone, with no activation pass. The copy's state in the hierarchy stays false
    // throughout, so the first pass after it goes live sees a change on each object that should be
    // active.
    GameObject::Access::SetActiveSelfQuiet(copy.get(), src->activeSelf());
    Transform* st = src->transform();
    Transform* ct = copy->transform();
    HierarchyCopyAccess::Adopt(*ct, Planned(plan, *st));
    ct->SetLocalPosition(st->localPosition());
    ct->SetLocalEulerAngles(st->localEulerAngles());
    ct->SetLocalScale(st->localScale());
    // Taken after Adopt, so the table holds the planned blocks and not the discarded ones.
    remap[src] = copy->control();
    remap[st] = ct->control();

    for (const auto& c : src->components()) {
        if (c.get() == static_cast<Component*>(st)) continue;
        TypeInfo& info = TypeRegistry::Of(*c);
        // Only this component is dropped; the rest of the object is still copied. It gets no remap
        // entry, so RemapVisitor leaves references to it alone.
        if (!info.clone) {
            Debug::LogError("Instantiate: component " + info.name + " on '" + src->name + "' cannot be copied");
            continue;
        }
        std::unique_ptr<Component> cc;
        {
            CopyScope scope(plan);  // only while the component's own fields are copied
            cc = info.clone(*c);
        }
        remap[c.get()] = cc->control();
        copy->AddComponent(std::move(cc));  // not live yet: no lifecycle
    }
    // Children are appended in the original's order, so sibling indices match.
    for (const auto& child : src->childObjects())
        GameObject::Access::AttachChild(copy.get(), CloneTree(child.get(), remap, plan));
    return copy;
}

// Points references at objects inside the copied hierarchy to their copies.
class RemapVisitor : public FieldVisitor {
public:
    explicit RemapVisitor(const RemapTable& t) : table_(t) {}
    void Reference(const char*, RefBase& ref, bool (*)(Object*)) override {
        // The table is keyed by originals. A reference to a child inside the copied tree moves to
        // that child's copy, while one to an object elsewhere in the scene is not found and stays.
        // One that already points at a copy is not found either.
        Object* target = ref.GetObject();
        if (!target) return;
        auto it = table_.find(target);
        if (it != table_.end()) ref.SetControl(it->second);
    }

private:
    const RemapTable& table_;
};

// Needs the finished tree and table, because an early component may refer to an object that is
// copied last.
void RemapTree(GameObject* go, RemapVisitor& v) {
    for (const auto& c : go->components()) c->Fields(v);
    for (const auto& child : go->childObjects()) RemapTree(child.get(), v);
}

void WalkLive(GameObject* go, const std::function<void(GameObject*)>& fn, bool includeInactive) {
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active.
    if (!includeInactive && !go->activeInHierarchy()) return;
    fn(go);
    const auto& children = go->childObjects();
    // By index with the size read each time, so `fn` may add children.
    for (size_t i = 0; i < children.size(); ++i) WalkLive(children[i].get(), fn, includeInactive);
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the object you want to instantiate is null");
        return nullptr;
    }
    detail::HierarchyCopy plan;
    PlanControls(original, plan);
    RemapTable remap;
    auto copy = CloneTree(original, remap, plan);
    RemapVisitor v(remap);
    // Done before the copy is linked, so its Awake and OnEnable already see references to the
    // copies.
    RemapTree(copy.get(), v);
    GameObject* go = copy.get();
    // Instantiating "Enemy" gives "Enemy(Clone)", and the callbacks already read the new name.
    go->name = original->name + "(Clone)";
    // Read before linking, because the callbacks that run then may move the original.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    if (parent) {
        GameObject::Access::AttachChild(parent->gameObject(), std::move(copy));
    } else {
        Scene& scene = SceneManager::GetActiveScene();
        GameObject::Access::SetScene(go, &scene);
        scene.roots().push_back(std::move(copy));
        // Live first, then the activation pass; the other way round, the flags would be set
        // without any callbacks.
        GameObject::Access::SetLive(go, true);
        GameObject::Access::ActivationChanged(go);
    }
    // Restores world position and rotation only; the local scale stays as copied. Without the
    // flag, a local position of (1,0,0) under an unrotated, unscaled parent at (10,0,0) ends up at
    // (11,0,0). A copy without a parent keeps the original's local values.
    if (worldPositionStays && parent) {
        go->transform()->SetPosition(worldPos);
        go->transform()->SetRotation(worldRot);
    }
    return go;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    if (go) {
        // The pose is in world space, so it is set once the parent is known. Awake and OnEnable,
        // if they ran, saw the copied local pose.
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
    }
    return go;
}

void Destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay > 0.0f)
        Engine::QueueDestroyAfter(go, delay);
    else
        Engine::QueueDestroy(go);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    // A GameObject keeps a plain pointer to its Transform, and code such as CloneTree uses it
    // unchecked, so the Transform may only go together with its object.
    if (auto* t = dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroying the Transform of '" + t->gameObject()->name + "' is not allowed");
        return;
    }
    if (delay > 0.0f)
        Engine::QueueDestroyAfter(component, delay);
    else
        Engine::QueueDestroy(component);
}

void DestroyImmediate(GameObject* go) {
    if (!go) return;
    if (!go->isLive()) {
        Engine::QueueDestroy(go);  // says why it cannot
        return;
    }
    // On false the object still exists, so its name can be logged and it can be queued.
    if (!Engine::DestroyNow(go)) {
        Debug::LogError("DestroyImmediate: '" + go->name +
                        "' is in use (its own callback, an event it handles or its destruction is running); "
                        "it is destroyed at the end of the frame instead");
        Engine::QueueDestroy(go);
    }
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    if (auto* t = dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroying the Transform of '" + t->gameObject()->name + "' is not allowed");
        return;
    }
    if (!Engine::DestroyNow(component)) {
        Debug::LogError("DestroyImmediate: the " + component->TypeName() + " of '" +
                        (component->gameObject() ? component->gameObject()->name : std::string("?")) +
                        "' is in use (a callback of its object or its destruction is running); "
                        "it is destroyed at the end of the frame instead");
        Engine::QueueDestroy(component);
    }
}

void ForEachLiveObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyScene()}) {
        // `roots` is a separate list, so `fn` may add root objects without disturbing the loop. It
        // must not destroy a root still to be visited, as the list holds plain pointers.
        auto roots = scene->GetRootGameObjects();
        for (GameObject* r : roots) WalkLive(r, fn, includeInactive);
    }
}

}  // namespace engine
