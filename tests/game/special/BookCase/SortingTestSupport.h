#pragma once
// The sorting mini-games in a cut-down special-level scene, with a finger
// that drags pieces from one world point to another.
#include "game/special/MiniGameTestSupport.h"

namespace salon::testing {

class SortingTest : public MiniGameTest {
protected:
    // Presses at `from`, drags to `to` in small steps, holds a moment there
    // and lifts; then lets the piece settle.
    void Drag(engine::Vector3 from, engine::Vector3 to, const Pointer& p = kMouse) {
        engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
        Down(p, a);
        for (int i = 1; i <= 8; ++i) Move(p, a + (b - a) * (i / 8.0f));
        Frames(3);
        Up(p, b);
        Frames(3);
    }
};

}  // namespace salon::testing
