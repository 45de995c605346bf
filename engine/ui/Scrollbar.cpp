/*
 * Turns presses and drags on a bar into a value, and places the handle through its anchors.
 * PointerFraction converts the pointer to a fraction of the bar, and SetValue passes the result to
 * Set, which stores, lays out and notifies. A press has to come before a drag, because
 * OnPointerDown records the grabOffset_ that OnDrag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void Scrollbar::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    Visit(v, "handleRect", handleRect);
    Visit(v, "direction", direction);
    // The visitor gets the raw stored number, not the stepped one that value() returns.
    Visit(v, "value", value_);
    Visit(v, "size", size_);
    Visit(v, "numberOfSteps", numberOfSteps);
    Visit(v, "onValueChanged", onValueChanged);
}

float Scrollbar::value() const {
    // With 5 steps a stored 0.3 becomes round(1.2) / 4 = 0.25. The test also keeps a single step
    // from dividing by zero.
    if (numberOfSteps > 1) return std::round(value_ * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return value_;
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    float before = value();
    value_ = Mathf::Clamp01(v);
    UpdateVisuals();
    // Compares stepped values, so with 5 steps a move from 0.30 to 0.35 stays at 0.25 and is
    // silent. Listeners run after the value is stored and the handle placed.
    if (notify && value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // Value 0.25 and size 0.2 start the handle at 0.2; a reversed bar puts it at 1 - 0.2 - 0.2 =
    // 0.6.
    float start = value() * (1.0f - size_);
    if (Reversed()) start = 1.0f - start - size_;
    Vector2 aMin{0, 0}, aMax{1, 1};
    if (Horizontal()) {
        aMin.x = start;
        aMax.x = start + size_;
    } else {
        aMin.y = start;
        aMax.y = start + size_;
    }
    handle->SetAnchorMin(aMin);
    handle->SetAnchorMax(aMax);
}

bool Scrollbar::PointerFraction(const PointerEventData& e, float* fraction) const {
    RectTransform* handle = handleRect.get();
    RectTransform* bar = handle ? handle->parentRectTransform() : nullptr;
    if (!bar) return false;
    Canvas* canvas = GetComponentInParent<Canvas>();
    Vector2 local;
    if (!ScreenPointToLocalPoint(*bar->transform(), e.position, canvas ? canvas->eventCamera() : nullptr, &local))
        return false;
    Rect r = bar->rect();
    // Not clamped: a pointer beyond the ends gives a fraction outside 0..1, and Set clamps the
    // final value.
    float f = Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    *fraction = Reversed() ? 1.0f - f : f;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    float f = 0;
    if (!PointerFraction(e, &f)) return;
    float start = value() * (1.0f - size_);
    if (f >= start && f <= start + size_) {
        grabOffset_ = f - start;  // on the handle: drag keeps the grab point
    } else {
        // On the bar: one page toward the pointer.
        grabOffset_ = size_ * 0.5f;
        SetValue(value() + (f < start ? -size_ : size_));
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    float f = 0;
    if (!PointerFraction(e, &f)) return;
    float travel = 1.0f - size_;
    // Inverts the layout formula: f 0.65, grab 0.05 and size 0.2 give 0.6 / 0.8 = 0.75. A handle
    // filling the bar has no travel, so the value is 0.
    SetValue(travel > 0 ? (f - grabOffset_) / travel : 0.0f);
}

}  // namespace engine
