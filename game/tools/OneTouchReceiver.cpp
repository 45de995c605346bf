/*
 * Turns the state of mouse button 0 into at most one event per frame, carrying the world point
 * under the pointer. Start subscribes to the two hub messages that switch isEnabled, which Update
 * checks first, and OnDestroy hands both handles back.
 */
#include "game/tools/OneTouchReceiver.h"

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace salon {

using engine::Input;

void OneTouchReceiver::DisableInput(const EventInfo&) { isEnabled = false; }
void OneTouchReceiver::EnableInput(const EventInfo&) { isEnabled = true; }

void OneTouchReceiver::Start() {
    isEnabled = true;
    // The listeners hold a Ref, not a bare this, and test it on each message, so one that finds
    // the component gone does nothing.
    engine::Ref<OneTouchReceiver> self(this);
    disableHandle_ = EventManager::StartListening("DisableInput", [self](const EventInfo& info) {
        if (OneTouchReceiver* me = self.get()) me->DisableInput(info);
    });
    enableHandle_ = EventManager::StartListening("EnableInput", [self](const EventInfo& info) {
        if (OneTouchReceiver* me = self.get()) me->EnableInput(info);
    });
}

void OneTouchReceiver::OnDestroy() {
    EventManager::StopListening("DisableInput", disableHandle_);
    EventManager::StopListening("EnableInput", enableHandle_);
}

void OneTouchReceiver::Update() {
    // A receiver switched off by the hub stays silent.
    if (!isEnabled) return;
    // Press beats release and release beats hold: if both press and release fall in one frame,
    // only the press is reported.
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = !down && Input::GetMouseButtonUp(0);
    const bool held = !down && !up && Input::GetMouseButton(0);
    if (!down && !up && !held) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
    if (down) {
        if (checkIfHitThisObject) {
            // The zero direction makes this a test of the single point under the pointer.
            engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, engine::Vector2::zero(), 100.0f,
                                                                  engine::LayerMask::LayerBit(kHitLayer));
            if (!hit || hit.gameObject.get() != gameObject()) return;
        }
        eventWhenTouchDown.Invoke(world);
    } else if (up) {
        eventWhenTouchUp.Invoke(world);
    } else {
        eventWhenTouchMove.Invoke(world);
    }
}

}  // namespace salon
