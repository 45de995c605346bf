/*
 * Keeps an interface element under the pointer by converting screen points into the parent's
 * space. Beginning, continuing and ending a drag all go through Follow first, so the owner's
 * callback finds the element already moved.
 */
#include "game/special/DragClick/DragUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiGeometry.h"

namespace salon {

using engine::Vector2;
using engine::Vector3;

void DragUI::Start() { rect = GetComponent<engine::RectTransform>(); }

bool DragUI::PointerInParent(const engine::PointerEventData& e, Vector2 screen, Vector3* out) const {
    if (e.pressEventCameraLost()) return false;
    engine::Transform* parent = transform()->parent();
    Vector2 local;
    if (parent) {
        if (!engine::ScreenPointToLocalPoint(*parent, screen, e.pressEventCamera(), &local)) return false;
        *out = {local.x, local.y, transform()->localPosition().z};
        return true;
    }
    *out = {screen.x, screen.y, transform()->localPosition().z};
    return true;
}

void DragUI::Follow(const engine::PointerEventData& e) {
    Vector3 p;
    // A point that cannot be converted leaves the element where it is; the owner's callback still
    // runs.
    if (!PointerInParent(e, e.position, &p)) return;
    transform()->SetLocalPosition(p + m_offset);
}

void DragUI::OnBeginDrag(engine::PointerEventData& e) {
    // Without isPrecision the offset stays zero and the element's origin goes straight to the
    // pointer.
    m_offset = {};
    Vector3 p;
    // The grab offset is taken at the press, not where the drag threshold
    // was passed, so the element does not jump under the finger.
    if (isPrecision && PointerInParent(e, e.pressPosition, &p)) {
        // An element at x 100 pressed at 110 gets offset -10, so a pointer at 130 puts it at 120.
        m_offset = transform()->localPosition() - p;
        m_offset.z = 0;
    }
    Follow(e);
    if (action_OnBeginDrag) action_OnBeginDrag(e);
}

void DragUI::OnDrag(engine::PointerEventData& e) {
    Follow(e);
    if (action_OnDrag) action_OnDrag(e);
}

void DragUI::OnEndDrag(engine::PointerEventData& e) {
    Follow(e);
    if (action_OnEndDrag) action_OnEndDrag(e);
}

}  // namespace salon
