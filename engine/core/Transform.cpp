/*
 * Derives world position, rotation and scale by walking up the parent links, and stores world
 * values by converting them into the parent's space first. World results are not cached here, so
 * moving a parent shows in its descendants at their next read. The hierarchy itself lives in the
 * game objects: each child is owned by its parent's child list and a root by its scene's root
 * list. Reparenting and reordering therefore move ownership between or within those lists, and the
 * world setters must run after such a move.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation(), localScale_);
    // Each parent goes on the left, so a point passes through this object's matrix first and the
    // outermost parent's last.
    for (const Transform* p = parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition_, p->localRotation(), p->localScale_) * m;
    return m;
}

// The local position is already a point in the parent's space, so this object's own rotation and
// scale play no part. Under an unrotated parent at (10, 0, 0) with scale 2, local (3, 0, 0) reads
// as (16, 0, 0).
Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->worldToLocalMatrix().MultiplyPoint(world) : world;
}

// Parent rotations are multiplied on the left, in the same order as the matrices; SetRotation
// relies on this order.
Quaternion Transform::rotation() const {
    Quaternion q = localRotation();
    for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation() * q;
    return q;
}

// World rotation is parent times local, so the parent's inverse on the left leaves the local part:
// world z 90 under a parent at z 30 stores 60.
void Transform::SetRotation(Quaternion q) {
    const Transform* p = parent();
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

// The relative form only rotates the delta, so scale does not change the distance travelled.
void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    if (relativeToSelf)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

// The turn is multiplied on the right, so it is about the object's own axes and not the parent's.
void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation() * Quaternion::Euler(eulerDegrees)); }

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the pivot is turned, then the orientation by the same amount: around the
    // origin, 90 degrees about z takes (2, 0, 0) to (0, 2, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

// Points the local x axis at the target in the XY plane and sets the world x and y angles to zero.
// A target straight above gives z = 90.
void Transform::LookAt2D(Vector3 target) {
    Vector3 d = target - position();
    float z = Mathf::Atan2(d.y, d.x) * Mathf::Rad2Deg;
    SetEulerAngles({0, 0, z});
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parentObject() ? go->parentObject()->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    // Setting the same parent again changes nothing, the sibling order included.
    if (newParent == parent()) return;
    // A cycle would make objects own each other and the walks up the parents would never end.
    // IsChildOf counts the object itself as well.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("SetParent: '" + go->name + "' cannot become a child of its own descendant");
        return;
    }
    // The destroy pass walks the subtree it takes down: nothing leaves it meanwhile.
    if (GameObject::Access::Destroying(go)) {
        Debug::LogError("SetParent: '" + go->name + "' is being destroyed and cannot be moved");
        return;
    }
    // World values depend on the current parent, so they must be read before the object is
    // detached.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Scene* oldScene = go->scene();
    auto owned = GameObject::Access::Detach(go);
    if (!owned) return;  // a template root: nothing owns it here
    if (newParent) {
        GameObject::Access::AttachChild(newParent->gameObject(), std::move(owned));
    } else {
        // An object that becomes a root stays in its old scene; the active scene is used only if
        // it had none. It goes to the end of the root list.
        Scene* scene = oldScene ? oldScene : &SceneManager::GetActiveScene();
        GameObject::Access::SetScene(go, scene);
        scene->roots().push_back(std::move(owned));
        GameObject::Access::ActivationChanged(go);
    }
    // Without this step the local values are kept, so the object takes up the same local pose
    // under its new parent. The setters convert through parent(), which must be the new one by
    // now.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so the world value is stored as it is: world
        // 6 under parent 2 gives 3, under parent 0 gives 6.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->childObjects().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* go = gameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->childObjects().size())) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of '" +
                        (go ? go->name : std::string("?")) + "'");
        return nullptr;
    }
    return go->childObjects()[static_cast<size_t>(index)]->transform();
}

// Takes one name per step and looks only at direct children, the first match winning among equal
// names. Empty parts are skipped, so "a//b" means "a/b" and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (const auto& child : cur->gameObject()->childObjects())
                if (child->name == part) {
                    next = child->transform();
                    break;
                }
            // A missing name leaves null here, which ends the loop and is the result.
            cur = next;
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parentObject())
        list = &go->parentObject()->childObjects();
    else if (go->scene())
        list = &go->scene()->roots();
    // Index 0 is also the answer for an object without a list, so it does not prove that the
    // object is a first sibling.
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go) return;
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parentObject())
        list = const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parentObject()->childObjects());
    else if (go->scene())
        list = &go->scene()->roots();
    if (!list) return;
    int from = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    index = Mathf::Clamp(index, 0, last);
    if (from == index) return;
    // The index counts positions after the removal: in A B C, moving A to 2 gives B C A. The
    // pointer is moved out first so that erase does not destroy the object.
    auto owned = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(owned));
}

// Relies on the clamp in SetSiblingIndex to bring this large index down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

std::string Transform::GetPath() const {
    std::string path = gameObject() ? gameObject()->name : std::string();
    for (const Transform* p = parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
    return path;
}

// The three values are local ones, and "rotation" is the stored Euler angles in degrees, not a
// quaternion.
void Transform::Fields(FieldVisitor& v) {
    Visit(v, "position", localPosition_);
    Visit(v, "rotation", localEuler_);
    Visit(v, "scale", localScale_);
}

}  // namespace engine
