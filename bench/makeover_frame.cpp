// One whole frame of the real make-over scene, drawing included, with the
// play-through bot's finger working the first tool: game logic, input,
// the cameras, the interface and the present, at 720x1280 and 1080x1920.
// The argument is the screen height (the width is 9/16 of it).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchSession.h"
#include "engine/render/Media.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareCompositor.h"
#include "game/core/GameManager.h"

namespace {

// Plays on (without drawing) until the finger has been down on the level's
// first tool for a while.
bool ReachFirstTool(bench::BenchGame& game) {
    int held = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (!game.session.Step()) break;
        const bool inLevel = salon::GameManager::instance && salon::GameManager::instance->currentLevel;
        held = inLevel && game.bot->bot().finger().down() ? held + 1 : 0;
        if (held >= 30) return true;
    }
    return false;
}

void BM_MakeoverFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    const int width = height * 9 / 16;
    bench::BenchGame game("salon-bench-frame-");
    game.options.width = width;
    game.options.height = height;
    if (!game.Open(state)) return;
    game.StartBot();
    if (!ReachFirstTool(game)) {
        state.SkipWithError("the bot never reached the first tool");
        return;
    }
    engine::media::SetDrawEveryFrame(true);
    for (int i = 0; i < 10; ++i) game.session.Step();  // the first drawings make the caches
    const int64_t drawnBefore = engine::media::drawnFrameCount();
    int64_t items = 0;
    const engine::compositor::Stats before = engine::compositor::stats();
    for (auto _ : state) {
        game.session.Step();
        items += engine::RenderPipeline::itemsDrawnLastFrame();
    }
    if (engine::media::drawnFrameCount() - drawnBefore < static_cast<int64_t>(state.iterations()))
        state.SkipWithError("some frames were not drawn");
    const engine::compositor::Stats after = engine::compositor::stats();
    using C = benchmark::Counter;
    state.counters["sprites"] = C(static_cast<double>(items), C::kAvgIterations);
    state.counters["copies"] = C(static_cast<double>(after.draws - before.draws), C::kAvgIterations);
    state.counters["Mpx_laid"] = C((after.pixelsLaid - before.pixelsLaid) / 1e6, C::kAvgIterations);
    state.counters["hidden"] = C(static_cast<double>(after.hidden - before.hidden), C::kAvgIterations);
    state.counters["rescaled"] = C(static_cast<double>(after.scaledBuilt - before.scaledBuilt), C::kAvgIterations);
    state.counters["copy_MiB"] = C(after.bytes / 1048576.0);
}
BENCHMARK(BM_MakeoverFrame)->Arg(1280)->Arg(1920)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
