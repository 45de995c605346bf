// Opening the make-over scene as the game does after its loading screen:
// the frame that builds scene 1 (the time measured), the first frame after
// it (its Start pass), and the peak memory of the
// process from start-up through 700 drawn frames of the bot playing. Each
// repetition starts the game afresh; the peak is of the process, so it is
// the first repetition's that counts. With the argument 1 every frame is
// drawn from the start, as a window draws them, the first one of the scene
// with every picture it shows decoded first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Scene.h"
#include "engine/render/Media.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Resident memory now and its peak since the last reset, in MB (Linux).
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field) {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        std::getline(in, key);
    }
    return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_Scene1(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    double firstFrame = 0, peak = 0, beforeScene = 0;
    for (auto _ : state) {
        std::random_device rd;
        const fs::path data = fs::temp_directory_path() / ("salon-bench-scene-" + std::to_string(rd()));
        ResetPeak();
        salon::app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.picturesDir = (data / "pictures").string();
        o.logFile = (data / "salon.log").string();
        o.seed = 1;
        o.drawEveryFrame = drawn;
        o.contentDir = SALON_TEST_CONTENT_DIR;
        salon::app::GameSession session;
        std::string error;
        if (!session.Open(o, "salon", true, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        salon::autoplay::AutoplayOptions bo;
        bo.levels = 1;
        bo.out = nullptr;
        salon::autoplay::Autoplay bot(bo);
        bot.Install();
        session.Begin();

        // The loading screen, until the frame that builds scene 1.
        double build = -1;
        for (int frame = 0; frame < 60 * 60 && build < 0; ++frame) {
            beforeScene = StatusMb("VmRSS:");
            const Clock::time_point start = Clock::now();
            if (!session.Step()) break;
            if (engine::SceneManager::GetActiveScene().buildIndex() == 1) build = Ms(Clock::now() - start);
        }
        if (build < 0) {
            state.SkipWithError("scene 1 never opened");
            return;
        }
        state.SetIterationTime(build / 1000.0);
        const Clock::time_point start = Clock::now();
        session.Step();
        firstFrame = Ms(Clock::now() - start);

        engine::media::SetDrawEveryFrame(true);
        for (int frame = 0; frame < 700 && session.Step(); ++frame) {
        }
        peak = StatusMb("VmHWM:");
        bot.Uninstall();
        session.Close();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["peak_MB"] = peak;
    state.counters["before_scene_MB"] = beforeScene;
}
BENCHMARK(BM_Scene1)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
