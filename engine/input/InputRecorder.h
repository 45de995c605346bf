#pragma once
// Records what reaches the input state (the devices, an input script, a bot
// feeding InputFeed) as an input script file that plays it all back:
//
//   InputRecorder::Start("session.json");   // before the first frame to keep
//   ...frames...
//   InputRecorder::Stop();                   // writes the file
//
// Frame 0 of the file is the first frame begun after Start, as frame 0 of a
// script is the first frame begun after Input::Play: recording from the
// frame a script starts and playing the file back from the same frame gives
// the same events on the same frames. Positions are written so that they read
// back as the same floats. Input fed outside a frame's input phase (from
// Update, or between frames) is written on the next frame, the first whose
// touches show it; a bot feeds its fingers in the input phase (Input::Play)
// to be replayed exactly. The file is replaced atomically at Stop and every
// `flushEveryFrames` frames that added steps, so a crash loses little.
//
// Pointers become script fingers: the mouse is finger 0 (it is the mouse and
// touch 0 in a script too), a script's fingers keep their numbers, and each
// touch-screen finger gets a number of its own from 100 up. The mouse alone
// (a touch screen's echo of a finger, buttons 1 and 2) is written as
// "mouseDown"/"mouseUp"/"mouseMove"; keys as "keyDown"/"keyUp".
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputRecorder {
public:
    // Starts a new recording into `path` (a running one is written and ended
    // first). Writes an empty script at once; false, with a log line, when the
    // file cannot be written (nothing is recorded then).
    static bool Start(const std::string& path, int flushEveryFrames = 300);
    // Writes the file and ends the recording; false when the file could not
    // be written (the log says why). Nothing to do when not recording.
    static bool Stop();
    // Writes what was recorded so far.
    static bool Flush();
    static bool recording();
    static const std::string& path();
    static int64_t stepCount();

    // Called by InputFeed for everything fed into the input state.
    struct Feed {
        static void FrameBegun();
        static void FrameEnded();
        static void Down(PointerKey key, Vector2 position);
        static void Move(PointerKey key, Vector2 position);
        static void Up(PointerKey key, Vector2 position);
        static void Cancel(PointerKey key);
        static void MouseButton(int button, bool down, Vector2 position);
        static void MouseMove(Vector2 position);
        static void Key(KeyCode key, bool down);
    };
};

}  // namespace engine
