/*
 * Turns a tap into a class-wide event: on a new touch the listener casts a tiny ray against the
 * click layer, and a ClickTrigger that is hit raises the shared action.
 */
#include "game/special/DragClick/ClickTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/special/DragClick/Definition.h"
#include "game/tools/InputUnified.h"

namespace salon {

void ClickTrigger::OnClick() { ClickTriggerListener::Action_OnClick.Invoke(); }

void ClickTriggerListener::Start() {
    if (!sceneCamera) sceneCamera = engine::Camera::main();
}

void ClickTriggerListener::Update() {
    engine::Camera* cam = sceneCamera.get();
    if (!cam || !InputUnified::IsTouching() || !InputUnified::GetMouseDown()) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint(InputUnified::MousePosition());
    // At 0.01 long the ray serves as a point test, and the mask keeps objects on other layers from
    // taking the tap.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({world.x, world.y}, {1, 0}, 0.01f, Definition::clickTriggerMask());
    if (!hit) return;
    if (auto* click = hit.gameObject->GetComponent<IClickBehaviour>()) click->OnClick();
}

}  // namespace salon
