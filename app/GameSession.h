#pragma once
// The game as the executable runs it: storage, content, the engine's
// systems, the screen and the first scene, then one frame at a time. The
// executable, the bot's tests and the benchmarks all start the game this way.
#include <string>

#include "app/Options.h"

namespace salon::app {

class GameSession {
public:
    GameSession() = default;
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Storage, log, random numbers, preferences, content roots, types and
    // the frame loop's systems; the headless screen or the window when
    // `withScreen`. False (with `error` set) when the screen cannot open.
    bool Open(const Options& options, const char* argv0, bool withScreen, std::string* error);
    // Opens the loading scene.
    void Begin();
    // One frame; false once the game asked to quit.
    bool Step(float realSeconds = 0.0f);
    // Stops the screen (writing the last screenshot), the engine and storage.
    void Close();
    bool open() const { return open_; }

private:
    bool open_ = false;
    bool screen_ = false;
};

}  // namespace salon::app
