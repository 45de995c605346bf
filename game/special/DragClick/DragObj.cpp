/*
 * Moves a scene object with the finger and drives the drag behaviour beside it. Update looks for
 * the press and records where the object was grabbed; FixedUpdate then moves it and reports each
 * step until the finger lifts or _return is set. The dragging_ flag hands control from one to the
 * other.
 */
#include "game/special/DragClick/DragObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/special/DragClick/DragTrigger.h"
#include "game/tools/InputUnified.h"

namespace salon {

using engine::Vector3;

bool DragObj::PressedOnMe(Vector3 screen) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const Vector3 world = cam->ScreenToWorldPoint(screen);
    engine::Collider2D* top = engine::Physics2D::OverlapPoint({world.x, world.y}, engine::Physics2D::AllLayers);
    return top && top->gameObject() == gameObject() && top->enabled();
}

Vector3 DragObj::FingerWorld() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return transform()->position();
    const Vector3 m = InputUnified::MousePosition();
    // Reuses the depth stored at the drag's start, so the finger's world point is taken at the
    // object's distance from the camera.
    return cam->ScreenToWorldPoint({m.x, m.y, cubeScreenPos.z});
}

void DragObj::Update() {
    if (dragging_ || !InputUnified::GetMouseDown()) return;
    if (InputUnified::IsOverUI() || !PressedOnMe(InputUnified::MousePosition())) return;
    auto* behaviour = GetComponent<IDragBehaviour>();
    if (!behaviour) return;
    const engine::Camera* cam = engine::Camera::main();
    dragging_ = true;
    behaviour->OnStartDrag();
    // cubeScreenPos must be set before offset, because FingerWorld reads its depth. With the
    // object at x 5 and the finger at 4, offset is 1, so a finger at 7 puts the object at 8.
    cubeScreenPos = cam->WorldToScreenPoint(transform()->position());
    offset = transform()->position() - FingerWorld();
}

void DragObj::FixedUpdate() {
    if (!dragging_) return;
    auto* behaviour = GetComponent<IDragBehaviour>();
    if (!behaviour) {
        dragging_ = false;
        return;
    }
    // Leaves without calling OnEndDrag, which DragTrigger has already run itself when it snapped
    // the object home.
    if (_return) {  // placed while dragged: that placement was its end
        dragging_ = false;
        return;
    }
    if (!InputUnified::IsTouching()) {
        dragging_ = false;
        behaviour->OnEndDrag();
        return;
    }
    transform()->SetPosition(FingerWorld() + offset);
    behaviour->OnDrag();
}

}  // namespace salon
