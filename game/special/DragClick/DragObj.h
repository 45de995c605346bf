#pragma once
// A scene object the finger drags: a press on its collider starts the drag,
// it follows the finger at every physics step and the drag behaviour on the
// same object (DragTrigger) judges the drop when the finger lifts.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Vector.h"

namespace salon {

class DragObj : public engine::Component {
public:
    engine::Vector3 cubeScreenPos;  // screen position when the drag began (its depth is the finger's)
    engine::Vector3 offset;         // object - finger at the start
    bool _return = false;           // set: the object no longer follows the finger
    FIELDS(cubeScreenPos, offset, _return)

    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override { dragging_ = false; }

    bool dragging() const { return dragging_; }

private:
    // Whether the press at that screen point landed on this object's collider
    // and no other collider lies in front of it.
    bool PressedOnMe(engine::Vector3 screen) const;
    engine::Vector3 FingerWorld() const;

    bool dragging_ = false;
};

}  // namespace salon
