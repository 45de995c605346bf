/*
 * Keeps an element's anchored placement and its object's Transform in step. A setter first pulls
 * in any move made directly on the Transform, then changes its field, then pushes the resulting
 * local position. lastWritten_ is what tells an outside move from the class's own write. Sizes are
 * not stored but worked out from the parent's rectangle on demand, so a change in a parent reaches
 * a child's Transform only at the child's next push.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* go = gameObject();
    GameObject* parent = go ? go->parentObject() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

// The reference point is the pivot's share of the way between the two anchors. In a parent
// spanning -100 to 100, anchors 0 and 1 give 0 for a pivot of 0.5 and -100 for a pivot of 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 aMin = parent.min() + Mul(parent.size(), anchorMin_);
    Vector2 aMax = parent.min() + Mul(parent.size(), anchorMax_);
    return Lerp2(aMin, aMax, pivot_);
}

void RectTransform::PullFromTransform() {
    Transform* t = transform();
    // Until something has been written there is no baseline to compare with, and the starting
    // position would be mistaken for a move.
    if (!t || !written_ || drivenByCanvas_) return;
    Vector3 now = t->localPosition();
    // A resized parent alone leaves the Transform as last written, so anchoredPosition_ is kept
    // and the next push moves the element with its anchors.
    if (now == lastWritten_) return;
    Vector2 ref = AnchorReference(ParentRect());
    anchoredPosition_ = Vector2{now.x, now.y} - ref;
    z_ = now.z;
    lastWritten_ = now;
}

void RectTransform::PushToTransform() {
    Transform* t = transform();
    if (!t || drivenByCanvas_) return;
    Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
    Vector3 local{p.x, p.y, z_};
    t->SetLocalPosition(local);
    lastWritten_ = local;
    written_ = true;
}

void RectTransform::Awake() {
    Transform* t = transform();
    if (!t) return;
    // Taken before any push, which writes z_ back and would otherwise reset the object's depth to
    // 0.
    z_ = t->localPosition().z;
    if (!parentRectTransform()) {
        // A root element (a world-space canvas) stays where its Transform put it.
        Vector3 p = t->localPosition();
        anchoredPosition_ = {p.x, p.y};
        lastWritten_ = p;
        written_ = true;
        return;
    }
    // Inside a parent element the anchors place it from the start.
    PushToTransform();
}

void RectTransform::Refresh() {
    PullFromTransform();
    PushToTransform();
}

Vector2 RectTransform::anchoredPosition() const {
    // Even a read may have to absorb an outside move, so the getter updates the cached fields
    // behind its const signature.
    const_cast<RectTransform*>(this)->PullFromTransform();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    // This call must come first, because its pull may also refresh z_.
    Vector2 p = anchoredPosition();
    return {p.x, p.y, z_};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PullFromTransform();
    anchoredPosition_ = v;
    PushToTransform();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    PullFromTransform();
    anchoredPosition_ = {v.x, v.y};
    z_ = v.z;
    PushToTransform();
}

// Changing anchors or pivot keeps anchoredPosition (the element moves with
// its new reference point), as the phone engine's inspector-free API does.
void RectTransform::SetAnchorMin(Vector2 v) {
    // The pull has to precede the change: an outside move must be measured from the old reference
    // point, not the new one.
    PullFromTransform();
    anchorMin_ = v;
    PushToTransform();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    PullFromTransform();
    anchorMax_ = v;
    PushToTransform();
}
void RectTransform::SetPivot(Vector2 v) {
    PullFromTransform();
    pivot_ = v;
    PushToTransform();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    PullFromTransform();
    sizeDelta_ = v;
    PushToTransform();
}

// Recurses up through the parents. With a parent 200 wide, anchors 0 to 1 and sizeDelta -20, the
// width is 180; a pivot of 0.5 puts x at -90.
Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    Vector2 size = Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

// Moves the lower-left corner and leaves offsetMax alone. With size 100, pivot 0.5 and position 0,
// going from -50 to -30 gives size 80 and position 10, so the upper offset stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 newSize = sizeDelta_ - offset;
    Vector2 shift = Mul(offset, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
    PullFromTransform();
    sizeDelta_ = newSize;
    anchoredPosition_ += shift;
    PushToTransform();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 newSize = sizeDelta_ + offset;
    // Growth at the upper corner moves the pivot by its own fraction, which holds offsetMin still.
    Vector2 shift = Mul(offset, pivot_);
    PullFromTransform();
    sizeDelta_ = newSize;
    anchoredPosition_ += shift;
    PushToTransform();
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    if (Transform* t = transform()) {
        const_cast<RectTransform*>(this)->PullFromTransform();
        Matrix4x4 m = t->localToWorldMatrix();
        for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
    }
}

// Solves rect() for sizeDelta: a size of 150 in a parent 200 wide with anchors 0 to 1 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    PullFromTransform();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    PushToTransform();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    PullFromTransform();
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // The pivot, not the edge, is what gets positioned. For the right edge with inset 10, size
        // 40 and pivot 0.5 this is -30, so the element spans -50 to -10 from that edge.
        anchoredPosition_.x = fromEnd ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = fromEnd ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
    }
    PushToTransform();
}

// z_ is not among the fields; Awake takes it from the Transform.
void RectTransform::Fields(FieldVisitor& v) {
    Visit(v, "anchorMin", anchorMin_);
    Visit(v, "anchorMax", anchorMax_);
    Visit(v, "pivot", pivot_);
    Visit(v, "sizeDelta", sizeDelta_);
    Visit(v, "anchoredPosition", anchoredPosition_);
}

}  // namespace engine
