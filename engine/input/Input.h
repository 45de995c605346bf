#pragma once
// What the player does this frame: touches, the mouse, keys and the
// gyroscope. One finger is both: the mouse gives touch 0, a finger on a
// touch screen also works the mouse button 0. Presses and releases are seen
// in the frame they happen; a press and release within one frame are spread
// over two frames so that both are seen.
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputScript;

class Input {
public:
    static int touchCount();
    // The index-th touch of this frame; out of range logs and gives a
    // cancelled touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static inline bool multiTouchEnabled = true;

    // Buttons 0 (primary), 1 (secondary), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in screen pixels (origin bottom-left), z = 0.
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static Gyroscope& gyro();

    // Plays a scripted sequence of presses (tests, the bot). Its frame 0 is
    // the next frame to begin; a new script replaces one still running.
    static void Play(InputScript script);
    static bool scriptRunning();
};

}  // namespace engine
