#pragma once
// One run of the whole game headless for the benchmarks that play it: a
// data folder of its own in the temporary folder, the game opened on the
// built content with seed 1, and the play-through bot, silent, on the first
// level. The folder goes when the run ends.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"

namespace bench {

class BenchGame {
public:
    // `prefix` names the data folder (a random number follows it).
    explicit BenchGame(const std::string& prefix) {
        std::random_device rd;
        data = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
        options.headless = true;
        options.dataDir = data.string();
        options.picturesDir = (data / "pictures").string();
        options.logFile = (data / "salon.log").string();
        options.seed = 1;
        options.contentDir = SALON_TEST_CONTENT_DIR;
    }
    ~BenchGame() { End(); }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Opens the game on `options` (set them first) as the executable does;
    // on failure the benchmark is skipped with the reason.
    bool Open(benchmark::State& state) {
        if (session.Open(options, "salon", true, &error)) return true;
        state.SkipWithError(error.c_str());
        return false;
    }

    // Hooks the bot in and opens the loading scene.
    void StartBot() {
        salon::autoplay::AutoplayOptions bo;
        bo.levels = 1;
        bo.out = nullptr;
        bot = std::make_unique<salon::autoplay::Autoplay>(bo);
        bot->Install();
        session.Begin();
    }

    // The bot unhooked, the game closed and the data folder removed (once;
    // the destructor does it for a run that has not).
    void End() {
        if (ended_) return;
        ended_ = true;
        if (bot) bot->Uninstall();
        if (session.open()) session.Close();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    std::filesystem::path data;
    salon::app::Options options;
    salon::app::GameSession session;
    std::unique_ptr<salon::autoplay::Autoplay> bot;
    std::string error;

private:
    bool ended_ = false;
};

}  // namespace bench
