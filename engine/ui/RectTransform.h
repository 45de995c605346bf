#pragma once
// The place of an interface element inside its parent's rectangle. It sits
// next to the object's Transform and keeps it placed: the element's pivot
// lies at anchoredPosition from the anchor reference point (the anchors'
// rectangle in the parent, interpolated by the pivot), and its size is the
// anchors' rectangle plus sizeDelta. Moving the Transform directly (tweens,
// game code) is taken over as a new anchoredPosition.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    // Corners of the element relative to the anchors' corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The element's rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent element, when the parent object has one.
    RectTransform* parentRectTransform() const;
    // Placement pass: takes over moves made through the Transform, then
    // places the Transform from the anchors (parents first).
    void Refresh();
    // The root canvas places its own Transform: anchors do not apply.
    void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }

    void Awake() override;
    void Fields(FieldVisitor& v) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void PullFromTransform();
    void PushToTransform();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    float z_ = 0.0f;
    Vector3 lastWritten_;
    bool written_ = false;
    bool drivenByCanvas_ = false;
};

}  // namespace engine
