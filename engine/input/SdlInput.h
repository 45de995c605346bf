#pragma once
// Turns SDL's events into the input state: the mouse, touch-screen fingers
// and keys. Screen positions are converted to the game's pixels (origin at
// the bottom-left of the drawable area).
namespace engine {

struct SdlPumpResult {
    bool quit = false;           // the window was closed
    bool screenResized = false;  // the drawable size changed
};

// Reads every waiting SDL event. `screenWidth`/`screenHeight` are the
// drawable size in pixels; window coordinates are scaled to it.
SdlPumpResult PumpSdlEvents(int screenWidth, int screenHeight);

}  // namespace engine
