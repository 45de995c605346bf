#pragma once
// Questions about the first finger on the screen (touch 0), for the
// mini-games and the skin screen. Only touch 0 is read; on the desktop the
// mouse is touch 0 as well. The position, movement and interface questions
// mean something only while a touch exists: ask them after GetMouseDown,
// IsTouching or GetMouseUp said yes.
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace salon {

class InputUnified {
public:
    // Touch 0 began this frame.
    static bool GetMouseDown();
    // Touch 0 ended this frame.
    static bool GetMouseUp();
    // Touch 0 is on the screen (a cancelled touch still counts).
    static bool IsTouching();
    // Touch 0's screen position, z = 0.
    static engine::Vector3 MousePosition();
    // Touch 0 is over an interface element; false without an event system.
    static bool IsOverUI();
    // Touch 0's movement since the previous frame, in pixels.
    static engine::Vector3 MouseDelta();
    // The same in inches.
    static engine::Vector3 MouseRealDelta();
    // The world point under touch 0 seen by `camera`, at depth `z`.
    static engine::Vector3 WorldPosition(const engine::Camera* camera, float z);
    static int InputCount();
};

}  // namespace salon
