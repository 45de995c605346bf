#pragma once
// Turns the life of the first finger into three class-wide notifications —
// down, held and up — each carrying the finger's screen position (z = 0).
// A touch that begins over an interface element raises nothing for its whole
// life. Also offers a hit test from a screen point into the 2D scene.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Physics2D.h"
#include "game/util/Multicast.h"

namespace salon {

class InputListener : public engine::Component {
public:
    using Notification = Multicast<engine::Vector3>;
    // Once when a gesture begins.
    static inline Notification _InputDown;
    // Every frame while the gesture's touch is held (the press frame too).
    static inline Notification _InputHave;
    // Once when the touch ends.
    static inline Notification _InputUp;

    // A gesture is in progress (it began outside the interface).
    bool mouse = false;
    FIELDS(mouse)

    // `point` = the main camera's world point for the screen point `input`;
    // `hit` = what lies at that point (a ray of 0.01 toward +x, all layers).
    // False when nothing was hit or the scene has no main camera.
    static bool Raycast(engine::Vector3 input, engine::Vector3& point, engine::RaycastHit2D& hit);

    void OnInputUp(engine::Vector3 input);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Notification::Handle upHandle_ = 0;
};

}  // namespace salon
