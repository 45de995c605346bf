#pragma once
// How input gets in: the frame loop opens a frame, the platform layer (SDL
// events) and the input script report what happened, and the frame is
// closed, which settles each touch's phase and movement.
#include <cstdint>

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Where a pointer comes from. The mouse and script finger 0 act as "one
// finger that is both" (mouse button 0 and a touch); fingers of a touch
// screen and other script fingers are touches only.
enum class PointerSource { Mouse, Finger, Script };

struct PointerKey {
    PointerSource source = PointerSource::Mouse;
    int64_t id = 0;
    bool operator==(const PointerKey&) const = default;
};

class InputFeed {
public:
    // Starts a frame of `deltaTime` seconds: touches that ended last frame
    // go, held ones become stationary until they move, presses and releases
    // held back from last frame are applied, then the script's steps.
    static void BeginFrame(float deltaTime);
    // Settles phases and movement; the game reads the state after this.
    static void EndFrame();

    static void PointerDown(PointerKey key, Vector2 position);
    static void PointerMove(PointerKey key, Vector2 position);
    static void PointerUp(PointerKey key, Vector2 position);
    static void PointerCancel(PointerKey key);
    // The mouse alone (buttons 1 and 2, or a touch screen's own mouse echo).
    static void MouseButton(int button, bool down, Vector2 position);
    static void MouseMove(Vector2 position);
    static void Key(KeyCode key, bool down);

    // Everything back to nothing pressed (tests, focus loss).
    static void Reset();
    // Frames begun since the start (the script counts by it).
    static int64_t frame();
};

}  // namespace engine
