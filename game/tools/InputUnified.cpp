/*
 * Answers questions about the first finger by reading touch 0 afresh from the engine on each call,
 * so no state is kept between calls or frames. The phase tests and the position and movement
 * getters go through one helper and fall back to false or a zero vector when there is no touch.
 */
#include "game/tools/InputUnified.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace salon {

using engine::Input;
using engine::TouchPhase;

namespace {
// Touch 0 without the engine's out-of-range log line when there is none.
bool FirstTouch(engine::Touch& out) {
    if (Input::touchCount() < 1) return false;
    out = Input::GetTouch(0);
    return true;
}
}  // namespace

bool InputUnified::GetMouseDown() {
    engine::Touch t;
    return FirstTouch(t) && t.phase == TouchPhase::Began;
}

bool InputUnified::GetMouseUp() {
    engine::Touch t;
    // A cancelled touch gives no up here, so a caller tracking a gesture must test for that phase
    // itself, as InputListener does.
    return FirstTouch(t) && t.phase == TouchPhase::Ended;
}

bool InputUnified::IsTouching() {
    engine::Touch t;
    return FirstTouch(t) && t.phase != TouchPhase::Ended;
}

engine::Vector3 InputUnified::MousePosition() {
    engine::Touch t;
    if (!FirstTouch(t)) return {};
    return {t.position.x, t.position.y, 0.0f};
}

bool InputUnified::IsOverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::Touch t;
    if (!FirstTouch(t)) return false;
    return events->IsPointerOverGameObject(t.fingerId);
}

engine::Vector3 InputUnified::MouseDelta() {
    engine::Touch t;
    if (!FirstTouch(t)) return {};
    return {t.deltaPosition.x, t.deltaPosition.y, 0.0f};
}

engine::Vector3 InputUnified::MouseRealDelta() {
    float dpi = engine::Screen::dpi();
    // A screen that reports no density would divide by zero: take the
    // engine's headless figure instead.
    if (!(dpi > 0.0f)) dpi = 160.0f;
    return MouseDelta() / dpi;
}

engine::Vector3 InputUnified::WorldPosition(const engine::Camera* camera, float z) {
    if (!camera) return {};
    // Without a touch this converts the screen point (0, 0), so the result is not a zero vector as
    // it is without a camera.
    engine::Vector3 p = camera->ScreenToWorldPoint(MousePosition());
    p.z = z;
    return p;
}

int InputUnified::InputCount() { return Input::touchCount(); }

}  // namespace salon
