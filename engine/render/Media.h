#pragma once
// The game's window (or headless screen), sound and input, plugged into the
// frame loop. Start() opens them and adds the per-frame steps to the Engine:
// in the input phase BeginFrame() (SDL events and the input script into
// Input, screen size, interface pointer events), in the render phase
// RenderFrame() (cameras, interface, periodic screenshots, present).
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
};

// Opens the screen and sound and hooks the frame loop. False (with a log
// line) when no screen could be made.
bool Start(const Options& options);
bool running();

// Input for this frame; false when the player closed the window.
bool BeginFrame();
// Draws the frame, writes a due periodic screenshot and presents.
void RenderFrame();
// Writes what is on screen as a PNG (the last frame drawn).
bool Screenshot(const std::string& path);
// Final screenshot (if asked for), then sound, screen and hooks are closed.
// Call before Engine::Shutdown so the last scene can still be drawn.
void Stop();

}  // namespace engine::media
