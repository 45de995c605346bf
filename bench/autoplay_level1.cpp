// The play-through bot on the first level, from the loading scene to the
// next level's start screen: frames per second of the whole game headless,
// drawing only the frames whose pixels are wanted (the photos) against
// drawing every frame as a window would. The argument: 1 draws every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "engine/render/Media.h"

namespace {

namespace fs = std::filesystem;

void BM_BotPlaysLevel1(benchmark::State& state) {
    const bool drawEveryFrame = state.range(0) != 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::random_device rd;
        const fs::path data = fs::temp_directory_path() / ("salon-bench-" + std::to_string(rd()));
        salon::app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.picturesDir = (data / "pictures").string();
        o.logFile = (data / "salon.log").string();
        o.seed = 1;
        o.contentDir = SALON_TEST_CONTENT_DIR;
        salon::app::GameSession session;
        std::string error;
        if (!session.Open(o, "salon", true, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::media::SetDrawEveryFrame(drawEveryFrame);
        salon::autoplay::AutoplayOptions bo;
        bo.levels = 1;
        bo.out = nullptr;
        salon::autoplay::Autoplay bot(bo);
        bot.Install();
        session.Begin();
        state.ResumeTiming();

        int64_t run = 0;
        while (run < 60 * 600 && session.Step()) ++run;
        frames += run + 1;

        state.PauseTiming();
        if (!bot.finished() || bot.exitCode() != 0) state.SkipWithError("the bot did not finish level 1");
        bot.Uninstall();
        session.Close();
        std::error_code ec;
        fs::remove_all(data, ec);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysLevel1)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
