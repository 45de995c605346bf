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
#include <fstream>
#include <string>

#include "bench/BenchSession.h"
#include "engine/core/Scene.h"
#include "engine/render/Media.h"

namespace {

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
        bench::BenchGame game("salon-bench-scene-");
        ResetPeak();
        game.options.drawEveryFrame = drawn;
        if (!game.Open(state)) return;
        game.StartBot();

        // The loading screen, until the frame that builds scene 1.
        double build = -1;
        for (int frame = 0; frame < 60 * 60 && build < 0; ++frame) {
            beforeScene = StatusMb("VmRSS:");
            const Clock::time_point start = Clock::now();
            if (!game.session.Step()) break;
            if (engine::SceneManager::GetActiveScene().buildIndex() == 1) build = Ms(Clock::now() - start);
        }
        if (build < 0) {
            state.SkipWithError("scene 1 never opened");
            return;
        }
        state.SetIterationTime(build / 1000.0);
        const Clock::time_point start = Clock::now();
        game.session.Step();
        firstFrame = Ms(Clock::now() - start);

        engine::media::SetDrawEveryFrame(true);
        for (int frame = 0; frame < 700 && game.session.Step(); ++frame) {
        }
        peak = StatusMb("VmHWM:");
        game.End();
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["peak_MB"] = peak;
    state.counters["before_scene_MB"] = beforeScene;
}
BENCHMARK(BM_Scene1)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
