/*
 * Runs one drag at a time in steps led by Update: PickUp fills obj and offset, later frames move
 * the piece, and Release empties both. obj doubles as the drag's state, so null means nothing is
 * held. The piece hears of each change through SetHandStatus, where its colour and packed state
 * are worked out.
 */
#include "game/special/BoxUp/BoxUpInputListener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/meta/VibrationController.h"
#include "game/special/BoxUp/BoxUpManager.h"
#include "game/special/DragClick/Definition.h"
#include "game/tools/InputUnified.h"

namespace salon {

using engine::Vector3;

namespace {
// The level sets isComplete before its closing animation starts, so no piece can be taken up while
// that plays.
bool LevelDone() {
    BoxUpManager* m = BoxUpManager::instance.get();
    BoxUpLevel* level = m ? m->currentLevel.get() : nullptr;
    return level && level->isComplete;
}
}  // namespace

void BoxUpInputListener::Update() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || InputUnified::InputCount() < 1) {
        Release();  // the finger is gone (or nothing shows the scene)
        return;
    }
    const Vector3 world = cam->ScreenToWorldPoint(InputUnified::MousePosition());
    // Only a new press picks a piece up: while one is held, the finger
    // passing over another never swaps them.
    if (!obj && InputUnified::GetMouseDown() && !InputUnified::IsOverUI() && !LevelDone()) PickUp(world);
    if (obj) {
        engine::Transform* t = obj->transform();
        const Vector3 p = world + offset;
        t->SetPosition(InView({p.x, p.y, t->position().z}));
    }
    if (!InputUnified::IsTouching()) Release();
}

void BoxUpInputListener::PickUp(Vector3 world) {
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({world.x, world.y}, {1, 0}, 0.01f, Definition::clickTriggerMask());
    if (!hit) return;
    if (VibrationController::instance) VibrationController::instance->Impact();
    auto* piece = hit.gameObject->GetComponent<BoxUpObject>();
    if (!piece) return;
    obj = piece;
    const Vector3 at = piece->transform()->position();
    // A finger at (1.5, 1.2) on a piece at (2, 1) gives (0.5, -0.2), so the piece does not jump
    // its centre to the finger.
    offset = {at.x - world.x, at.y - world.y, 0};
    if (piece->sprite) piece->sprite->sortingOrder += kHeldOrderBoost;
    piece->SetHandStatus(true);
    if (auto* m = BoxUpManager::instance.get()) m->PlayClip(m->pickClip);
}

// Runs on every frame without input, so it must do nothing when no piece is held.
void BoxUpInputListener::Release() {
    BoxUpObject* piece = obj.get();
    obj = nullptr;
    offset = {0, 0, 0};
    if (!piece) return;
    if (piece->sprite) piece->sprite->sortingOrder -= kHeldOrderBoost;
    // Must come before completeStatus is read: letting go is what makes the piece test whether it
    // is packed.
    piece->SetHandStatus(false);
    if (piece->completeStatus)
        if (auto* m = BoxUpManager::instance.get()) m->PlayClip(m->packClip);
}

// With orthographic size 5, aspect 0.5 and the camera at x = 0, halfW is 2.5, so x = 3 becomes
// 2.5. Under a perspective camera the point is returned unchanged.
Vector3 BoxUpInputListener::InView(Vector3 p) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !cam->orthographic) return p;
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * cam->aspect();
    const Vector3 c = cam->transform()->position();
    return {std::clamp(p.x, c.x - halfW, c.x + halfW), std::clamp(p.y, c.y - halfH, c.y + halfH), p.z};
}

}  // namespace salon
