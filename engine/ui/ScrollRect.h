/*
 * Declares a scrolling component whose settings and event are public, while the state of a running
 * drag or glide stays private. Pointer input arrives through the four drag interfaces, and
 * LateUpdate is the hook that runs every frame. The public position setters all end in the private
 * SetNormalizedPosition(value, axis), where axis 0 is horizontal and 1 is vertical.
 */
#pragma once
// A scroll view: dragging moves `content` inside `viewport`; past the edges
// it stretches back (Elastic), stops (Clamped) or goes on (Unrestricted);
// after a release it glides on (inertia). Scrollbars follow and drive it.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    using ScrollRectEvent = UIEvent<Vector2>;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this element
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollRectEvent onValueChanged;

    Vector2 velocity() const { return velocity_; }
    // Replaces the current velocity rather than adding to it; the horizontal and vertical switches
    // are not consulted here.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Clears the velocity alone: dragging_ and the content's position keep their values.
    void StopMovement() { velocity_ = {}; }
    // 0 at the left/bottom end of the content, 1 at the right/top end.
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    // The braces evaluate left to right, so the horizontal position is read first. Neither getter
    // is const, so a const ScrollRect cannot be asked for its position.
    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Applies the axes one after the other: {0.25, 1} becomes the calls (0.25, 0) and then (1, 1).
    void SetNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Velocity, drag state and bounds are not listed here. A new public setting has to be added to
    // this list as well as declared above.
    FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
           scrollSensitivity, horizontalScrollbar, verticalScrollbar, onValueChanged)

private:
    RectTransform* View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    bool LocalCursor(const PointerEventData& e, Vector2* local) const;

    Bounds viewBounds_, contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Vector2 prevPosition_;
    Bounds prevContentBounds_, prevViewBounds_;
    int hListener_ = 0, vListener_ = 0;
};

}  // namespace engine

// Stands outside the namespace, hence the full names. A new MovementType value needs its own pair
// here.
ENUM_NAMES(engine::ScrollRect::MovementType, {engine::ScrollRect::MovementType::Unrestricted, "Unrestricted"},
           {engine::ScrollRect::MovementType::Elastic, "Elastic"},
           {engine::ScrollRect::MovementType::Clamped, "Clamped"})
