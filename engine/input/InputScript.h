#pragma once
// A planned sequence of presses, moves, releases and keys on chosen frames,
// fed into the same input state as the real devices (tests and the bot).
// Finger 0 is the mouse and touch 0 at once; other fingers are touches.
//
// As JSON (a list, or {"steps": [...]}), positions in screen pixels with the
// origin at the bottom-left:
//   [{"frame": 2, "press": [360, 640]}, {"frame": 3, "move": [380, 640]},
//    {"frame": 4, "release": [380, 640]}, {"frame": 8, "tap": [100, 200]},
//    {"frame": 10, "drag": {"from": [0, 0], "to": [100, 0], "frames": 5}},
//    {"frame": 20, "key": "Escape"}, {"frame": 30, "press": [1, 2], "finger": 1},
//    {"frame": 40, "cancel": true, "finger": 1},
//    {"frame": 50, "keyDown": "A"}, {"frame": 52, "keyUp": "A"},
//    {"frame": 60, "mouseDown": [5, 6], "button": 1}, {"frame": 61, "mouseMove": [7, 6]},
//    {"frame": 62, "mouseUp": [7, 6], "button": 1}]
// "key" is pressed and let go on the next frame. "mouseDown"/"mouseUp" and
// "mouseMove" work the mouse alone, not a touch (button 0 by default, up to
// 2), as a touch screen's echo of a finger or the other mouse buttons do.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputScript {
public:
    enum class Action { Press, Move, Release, Cancel, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove };
    struct Step {
        int frame = 0;
        Action action = Action::Press;
        Vector2 position;
        int finger = 0;
        KeyCode key = KeyCode::None;
        int button = 0;  // the mouse alone: 0 primary, 1 secondary, 2 middle
    };

    InputScript& Press(int frame, Vector2 at, int finger = 0);
    InputScript& Move(int frame, Vector2 to, int finger = 0);
    InputScript& Release(int frame, Vector2 at, int finger = 0);
    InputScript& Cancel(int frame, int finger = 0);
    // Press on `frame`, release on the next.
    InputScript& Tap(int frame, Vector2 at, int finger = 0);
    // Press on `frame` at `from`, move in `moveFrames` even steps to `to`,
    // release on the frame after the last move.
    InputScript& Drag(int frame, Vector2 from, Vector2 to, int moveFrames, int finger = 0);
    InputScript& KeyDown(int frame, KeyCode key);
    InputScript& KeyUp(int frame, KeyCode key);
    // Down on `frame`, up on the next.
    InputScript& KeyPress(int frame, KeyCode key);
    // The mouse alone, without a touch.
    InputScript& MouseButton(int frame, int button, bool down, Vector2 at);
    InputScript& MouseMove(int frame, Vector2 to);

    // Steps in frame order (steps of one frame keep their order).
    std::vector<Step> SortedSteps() const;
    int lastFrame() const;
    bool empty() const { return steps_.empty(); }

    // None, with `error` set, for text that is not a valid script.
    static std::optional<InputScript> FromJson(std::string_view text, std::string* error = nullptr);
    static std::optional<InputScript> LoadFile(const std::string& path, std::string* error = nullptr);

private:
    std::vector<Step> steps_;
};

}  // namespace engine
