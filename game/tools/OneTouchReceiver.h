#pragma once
// Forwards the primary pointer's press, move and release to three events
// wired on its object, with the world point under the pointer (main camera).
// With checkIfHitThisObject set, a press counts only when it lands on this
// object's collider on layer 9; the moves and the release that follow are
// forwarded either way.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIEvent.h"
#include "game/util/EventManager.h"

namespace salon {

// An event whose listeners receive one 3-vector.
class BeginEvent : public engine::UIEvent<engine::Vector3> {};

class OneTouchReceiver : public engine::Component {
public:
    static constexpr int kHitLayer = 9;

    bool checkIfHitThisObject = false;
    BeginEvent eventWhenTouchDown;
    BeginEvent eventWhenTouchMove;
    BeginEvent eventWhenTouchUp;
    // Cleared by the hub message "DisableInput", set by "EnableInput".
    bool isEnabled = false;
    FIELDS(checkIfHitThisObject, eventWhenTouchDown, eventWhenTouchMove, eventWhenTouchUp)

    void DisableInput(const EventInfo& info);
    void EnableInput(const EventInfo& info);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    EventManager::Handle disableHandle_ = 0;
    EventManager::Handle enableHandle_ = 0;
};

}  // namespace salon
