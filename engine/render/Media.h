#pragma once
// The game's window (or headless screen), sound and input, plugged into the
// frame loop. Start() opens them and adds the per-frame steps to the Engine:
// in the input phase BeginFrame() (SDL events and the input script into
// Input, screen size, interface pointer events), in the render phase
// RenderFrame() (interface layout, then cameras, interface, periodic
// screenshots, present).
//
// A window draws every frame. A headless screen draws a frame only when its
// pixels are wanted: a periodic screenshot, a RequestFrameDraw, or
// Options::drawEveryFrame. The game never depends on the screen having been
// drawn: the interface layout is brought up to date in the render phase
// whether or not the frame is drawn, and a camera with a target texture draws
// into it when asked (Camera::Render), drawn frame or not.
#include <cstdint>
#include <string>

namespace engine::media {

struct Options {
    bool headless = true;
    // Screen size in pixels; 0 takes the default (headless 720x1280, window 540x960).
    int width = 0;
    int height = 0;
    std::string title = "Salon";
    std::string screenshot;      // written by Stop(), after the last frame
    int screenshotEvery = 0;     // every N rendered frames ...
    std::string screenshotDir;   // ... into this folder
    bool audio = true;           // SDL2_mixer in a window; headless runs are always silent
    // Headless: draw every frame, as a window does (else only frames whose
    // pixels are wanted).
    bool drawEveryFrame = false;
};

// Opens the screen and sound and hooks the frame loop. False (with a log
// line) when no screen could be made.
bool Start(const Options& options);
bool running();

// Input for this frame; false when the player closed the window or the
// process was sent SIGTERM or SIGINT (from Start to Stop the game takes them
// as a request to close; a second one while it is pending ends the process).
bool BeginFrame();
// Lays the interface out; draws the frame when it is to be drawn, writes
// due screenshots and presents.
void RenderFrame();
// Draws the current scene now (unless this frame is already drawn on a
// headless screen) and writes it as a PNG. False, with a log line, when there
// is no screen or the file cannot be written.
bool Screenshot(const std::string& path);
// Asks for the picture of the frame being run (of the next one when called
// between frames): it is drawn in that frame's render phase, and written to
// `pngPath` as a PNG when one is given (a log line tells where).
void RequestFrameDraw(const std::string& pngPath = {});
// Headless: switches drawing every frame on or off while running.
void SetDrawEveryFrame(bool value);
// Frames drawn on the screen since Start (Screenshot's own drawings too).
int64_t drawnFrameCount();
// Final screenshot (if asked for), then sound, screen and hooks are closed.
// Call before Engine::Shutdown so the last scene can still be drawn.
void Stop();

}  // namespace engine::media
