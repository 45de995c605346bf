/*
 * Scrolls a content element behind a view by dragging, inertia, spring-back and scrollbars.
 * UpdateBounds measures both rectangles in the view's space, and the offset, clamping and
 * normalized positions are all worked out from those stored bounds, so they must be refreshed
 * after the content moves. A drag places the content relative to where it began, while LateUpdate
 * derives a velocity from that motion and uses it once the drag ends. LateUpdate also compares
 * with the previous frame to decide when scrollbars and listeners hear of a change.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Turns a pull past the edge into a smaller visible stretch that approaches viewSize but never
// reaches it. With a view of 100, a pull of 100 shows about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// Critically damped spring step: e approximates exp(-x), and velocity carries over between calls
// through the reference.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step has passed the target from either side; it then lands exactly on the
    // target with zero velocity instead of oscillating.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3{vr.center().x, vr.center().y, 0}, Vector3{vr.width, vr.height, 0});
    if (!c) {
        contentBounds_ = Bounds();
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Transform* vt = view->transform();
    // Starts as a zero-size box on the first corner, so the view's origin is not drawn into the
    // bounds.
    Bounds b(vt->InverseTransformPoint(corners[0]), Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(vt->InverseTransformPoint(corners[i]));
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector3 size = b.size(), centre = b.center;
    // Example: content from 0 to 60 in a view 100 wide with pivot 0 has excess 40, so the centre
    // goes from 30 to 50 and the bounds become 0 to 100, with the left edge unmoved.
    Vector2 excess{viewBounds_.size().x - size.x, viewBounds_.size().y - size.y};
    Vector2 pivot = c->pivot();
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the correction that closes the gap left after moving the content by delta. If content
// starting at the view's left edge moves right by 20, the x offset is -20. A disabled axis yields
// 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector3 cmin = contentBounds_.min(), cmax = contentBounds_.max();
    Vector3 vmin = viewBounds_.min(), vmax = viewBounds_.max();
    if (horizontal) {
        float lo = cmin.x + delta.x, hi = cmax.x + delta.x;
        if (lo > vmin.x)
            offset.x = vmin.x - lo;
        else if (hi < vmax.x)
            offset.x = vmax.x - hi;
    }
    if (vertical) {
        float lo = cmin.y + delta.y, hi = cmax.y + delta.y;
        if (hi < vmax.y)
            offset.y = vmax.y - hi;
        else if (lo > vmin.y)
            offset.y = vmin.y - lo;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2* local) const {
    RectTransform* view = View();
    if (!view) return false;
    Canvas* canvas = GetComponentInParent<Canvas>();
    return ScreenPointToLocalPoint(*view->transform(), e.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still coasting, before a drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Without a start point dragging_ stays false, and OnDrag then ignores the gesture.
    if (!LocalCursor(e, &pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalCursor(e, &local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so corrections at the
    // edges do not accumulate.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content fully back at the edge; Elastic then gives part of the pull back. In a
    // view of 100, an offset of -100 leaves a stretch of about 35.5.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is left as it is, so LateUpdate can carry the motion on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar.get())
        hListener_ = h->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
    if (Scrollbar* v = verticalScrollbar.get())
        vListener_ = v->onValueChanged.AddListener([this](float value) { SetNormalizedPosition(value, 1); });
    UpdateBounds();
    // Gives the first LateUpdate a true baseline, so that the content's starting place does not
    // count as movement.
    if (content) prevPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.RemoveListener(hListener_);
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.RemoveListener(vListener_);
    hListener_ = vListener_ = 0;
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // Content at rest within its limits skips this block, and a zero dt would make no progress.
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            // Outside the limits the spring takes precedence over inertia; its target is the
            // position at which the gap closes.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float p = Axis(position, axis);
                SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed kept per second: at 0.1, a speed of 1000
                // falls to 100 after one second at any frame rate.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
        }
        if (movementType == MovementType::Clamped) {
            // The earlier offset belonged to the old position, so it is taken again for the new
            // one. Without inertia this is also what brings out-of-range content back.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Smooths out uneven pointer movement: at dt 0.02 the velocity takes on 20% of the
        // difference, and from 0.1 upwards all of it.
        velocity_ = velocity_ + (fresh - velocity_) * Mathf::Clamp01(dt * 10.0f);
    }
    Vector2 now = c->anchoredPosition();
    bool changed = now != prevPosition_ || contentBounds_.center != prevContentBounds_.center ||
                   contentBounds_.size() != prevContentBounds_.size() || viewBounds_.size() != prevViewBounds_.size();
    if (changed) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
    }
    // Stores the position read before the listeners ran, so a move made by one of them is noticed
    // in the next frame.
    prevPosition_ = now;
    prevContentBounds_ = contentBounds_;
    prevViewBounds_ = viewBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar.get()) {
        float cs = contentBounds_.size().x;
        // The handle shrinks while the content is pulled past its edge: view 100 over content 400
        // gives 0.25, and 0.2 with an offset of 20.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
        // Notifying here would come back through SetNormalizedPosition, which can move the content
        // and clear its velocity.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    float cmin = contentBounds_.min().x, vmin = viewBounds_.min().x;
    // Nothing is hidden here, so the division below would be by zero or nearly so; the answer is
    // one end or the other.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return vmin > cmin ? 1.0f : 0.0f;
    // Not clamped, so overstretched content reads below 0 or above 1. Content 400 wide starting 75
    // left of a 100-wide view gives 75 / 300 = 0.25.
    return (vmin - cmin) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    float cmin = contentBounds_.min().y, vmin = viewBounds_.min().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return vmin > cmin ? 1.0f : 0.0f;
    // With y pointing up, 0 shows the bottom of the content and 1 the top.
    return (vmin - cmin) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    // Inverse of the normalized getters: value 0.25 with 300 hidden puts the content's minimum 75
    // below the view's.
    float targetMin = Axis(viewBounds_.min(), axis) - value * hidden;
    float shift = targetMin - Axis(contentBounds_.min(), axis);
    Vector2 position = c->anchoredPosition();
    SetAxis(position, axis, Axis(position, axis) + shift);
    // Tiny differences are ignored, so they neither move the content nor cancel its velocity.
    if (std::fabs(shift) > 0.01f) {
        c->SetAnchoredPosition(position);
        velocity_ = {};
        UpdateBounds();
    }
}

}  // namespace engine
