/*
 * Decides whether a dragged object ended in the right place and announces it. OnStartDrag clears
 * the old verdict, OnDrag may snap the object home early, and OnEndDrag measures the flat distance
 * to the drop spots or to the parent. dragCorrect is set before the end listeners run, so they can
 * read it, and afterwards it decides whether the collider stays on.
 */
#include "game/special/DragClick/DragTrigger.h"

#include "engine/core/Transform.h"
#include "game/special/DragClick/DragObj.h"

namespace salon {

using engine::Vector2;

namespace {
Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void DragTrigger::Awake() { m_collider2D = GetComponent<engine::Collider2D>(); }

engine::GameObject* DragTrigger::Home() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void DragTrigger::OnStartDrag() {
    dragCorrect = false;
    if (TargetGroundObj) TargetGroundObj->SetActive(true);
    if (mode != DragMode::none) DragTriggerListener::Action_OnStartDrag.Invoke(this);
}

void DragTrigger::OnDrag() {
    DragTriggerListener::Action_OnDrag.Invoke(this);
    // Early snapping needs an empty spot list and `near` off; otherwise the release decides.
    if (mode != DragMode::adsorbed || near || !target.empty()) return;
    engine::GameObject* home = Home();
    if (!home) return;
    const float d = (Flat(transform()->position()) - Flat(home->transform()->position())).magnitude();
    if (!(d < distance)) return;
    dragCorrect = true;
    if (auto* drag = GetComponent<DragObj>()) drag->_return = true;
    // Judged before the snap, so listeners still see the object where the finger held it.
    OnEndDrag();
    transform()->SetLocalPosition({0, 0, 0});
}

void DragTrigger::OnEndDrag() {
    if (mode != DragMode::none) {
        const Vector2 at = Flat(transform()->position());
        engine::GameObject* home = Home();
        if (!target.empty()) {
            bool placed = false;
            // The first free spot in list order that fits wins, even if a later one is nearer.
            // With occupyNum 1, a spot accepts at occupy 0 and 1 and refuses at 2.
            for (size_t i = 0; i < target.size() && !placed; ++i) {
                DragTarget* spot = target[i].get();
                if (!spot || spot->IsOccupy()) continue;
                if (!Fits((at - Flat(spot->transform()->position())).magnitude())) continue;
                ++spot->occupy;
                placed = true;
            }
            dragCorrect = placed;
            // A miss is not announced here, unlike a drop judged against home below.
            if (placed) DragTriggerListener::Action_OnEndDrag.Invoke(this, home);
        } else if (home) {
            dragCorrect = Fits((at - Flat(home->transform()->position())).magnitude());
            DragTriggerListener::Action_OnEndDrag.Invoke(this, home);
        } else {
            dragCorrect = false;  // a root object has no home to be put in
        }
    }
    // A placed object cannot be picked up again; a wrong drop can.
    if (m_collider2D) m_collider2D->SetEnabled(!dragCorrect);
}

}  // namespace salon
