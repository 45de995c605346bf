#pragma once
// The whole game in the test's process, as the executable runs it headless:
// a fresh data folder, preferences set before the first scene, and the bot
// (or a scripted finger) playing it frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "engine/io/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace salon::app {

class PlayedGame {
public:
    explicit PlayedGame(unsigned seed = 1) {
        options_.headless = true;
        options_.dataDir = data_.str();
        options_.picturesDir = (data_.path() / "pictures").string();
        options_.seed = seed;
        // The same dates on every run, so that runs compare.
        options_.clock = "2026-01-01 10:00:00";
        options_.logFile = (data_.path() / "salon.log").string();
    }
    ~PlayedGame() { Close(); }

    Options& options() { return options_; }
    const TempDir& data() const { return data_; }

    // Opens the game; `prefs` runs on the fresh preference store first.
    void Open(const std::function<void()>& prefs = {}) {
        std::string error;
        ASSERT_TRUE(session_.Open(options_, "salon", true, &error)) << error;
        if (prefs) {
            prefs();
            engine::PlayerPrefs::Flush();
        }
    }
    // Lets the bot play `levels` levels from the first scene on.
    autoplay::Autoplay& Bot(int levels) {
        autoplay::AutoplayOptions o;
        o.levels = levels;
        o.seed = options_.seed.value_or(1u);
        o.out = nullptr;
        bot_ = std::make_unique<autoplay::Autoplay>(o);
        bot_->Install();
        return *bot_;
    }
    void Begin() { session_.Begin(); }
    // Runs frames until the game quits, `done` answers true or `limit` frames.
    int Run(int limit, const std::function<bool()>& done = {}) {
        int frames = 0;
        while (frames < limit) {
            if (done && done()) break;
            // A frame that asks to quit has still run.
            ++frames;
            if (!session_.Step()) break;
        }
        return frames;
    }
    void Close() {
        if (bot_) bot_->Uninstall();
        session_.Close();
    }

private:
    TempDir data_{"salon-played"};
    Options options_;
    GameSession session_;
    std::unique_ptr<autoplay::Autoplay> bot_;
};

}  // namespace salon::app
