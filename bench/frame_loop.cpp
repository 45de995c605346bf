// One frame of the loop with many live components and suspended routines:
// the cost the game pays per component per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Ticker : Component {
    float value = 0;
    void Update() override { value += Time::deltaTime; }
};

// A routine that waits a long time: suspended for the whole benchmark.
IEnumerator Sleeper() {
    co_await WaitForSeconds(1e9f);
}

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Engine::Shutdown();
    RegisterEngineTypes();
    Engine::SetFixedFrameTime(1.0f / 60.0f);
    Time::fixedDeltaTime = 1000.0f;  // measure the frame, not physics steps
    std::vector<Ticker*> tickers;
    for (int i = 0; i < components; ++i) {
        GameObject* go = GameObject::Create("T");
        tickers.push_back(go->AddComponent<Ticker>());
    }
    for (int i = 0; i < routines; ++i) tickers[static_cast<size_t>(i) % tickers.size()]->StartCoroutine(Sleeper());
    Engine::Step();  // the Start pass
    for (auto _ : state) Engine::Step();
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Args({10000, 1000})->Args({1000, 100})->Unit(benchmark::kMicrosecond);

// Instantiating and destroying a small hierarchy, as screens do with buttons.
void BM_InstantiateDestroy(benchmark::State& state) {
    Engine::Shutdown();
    RegisterEngineTypes();
    Engine::SetFixedFrameTime(1.0f / 60.0f);
    GameObject* proto = GameObject::Create("Proto");
    for (int i = 0; i < 8; ++i) GameObject::Create("Part", proto->transform())->AddComponent<Ticker>();
    for (auto _ : state) {
        GameObject* copy = Instantiate(proto);
        Destroy(copy);
        Engine::Step();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
