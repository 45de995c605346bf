// The play-through bot on the first level, from the loading scene to the
// next level's start screen: frames per second of the whole game headless,
// drawing only the frames whose pixels are wanted (the photos) against
// drawing every frame as a window would. The argument: 1 draws every frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchSession.h"
#include "engine/render/Media.h"

namespace {

void BM_BotPlaysLevel1(benchmark::State& state) {
    const bool drawEveryFrame = state.range(0) != 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchGame game("salon-bench-");
        if (!game.Open(state)) return;
        engine::media::SetDrawEveryFrame(drawEveryFrame);
        game.StartBot();
        state.ResumeTiming();

        int64_t run = 0;
        while (run < 60 * 600 && game.session.Step()) ++run;
        frames += run + 1;

        state.PauseTiming();
        if (!game.bot->finished() || game.bot->exitCode() != 0) state.SkipWithError("the bot did not finish level 1");
        game.End();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysLevel1)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
