#include "game/tools/InputListener.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/tools/InputUnified.h"

namespace salon {

namespace {
// Touch 0 was taken away by the system this frame (it never ends normally).
bool FirstTouchCancelled() {
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Canceled;
}
}  // namespace

bool InputListener::Raycast(engine::Vector3 input, engine::Vector3& point, engine::RaycastHit2D& hit) {
    hit = {};
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogWarning("InputListener: no main camera to turn a screen point into the scene");
        point = input;
        return false;
    }
    point = camera->ScreenToWorldPoint(input);
    hit = engine::Physics2D::Raycast({point.x, point.y}, engine::Vector2::right(), 0.01f,
                                     engine::Physics2D::AllLayers);
    return static_cast<bool>(hit);
}

void InputListener::OnInputUp(engine::Vector3) { mouse = false; }

void InputListener::Awake() {
    upHandle_ = _InputUp.Add([self = engine::Ref<InputListener>(this)](engine::Vector3 at) {
        if (InputListener* me = self.get()) me->OnInputUp(at);
    });
}

void InputListener::OnDestroy() {
    _InputUp.Remove(upHandle_);
    upHandle_ = 0;
}

void InputListener::Update() {
    if (InputUnified::GetMouseDown() && !InputUnified::IsOverUI() && !mouse) {
        mouse = true;
        _InputDown.Invoke(InputUnified::MousePosition());
    }
    if (InputUnified::IsTouching() && mouse) _InputHave.Invoke(InputUnified::MousePosition());
    // A cancelled touch ends the gesture as a lift does; otherwise the next
    // touch would begin while still tracking and raise no down.
    if (InputUnified::GetMouseUp() || FirstTouchCancelled()) {
        if (mouse) _InputUp.Invoke(InputUnified::MousePosition());
        mouse = false;
    }
}

}  // namespace salon
