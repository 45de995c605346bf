// One whole headless frame (Engine::Step) of a scene with 200 sprites and a
// canvas of 48 images with labels, drawn only when its pixels are wanted
// (drawEveryFrame 0, a bot's run) or every frame (1, as a window does).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Media.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Builds the sprite field, then a canvas of 48 items, each an image with a text child, so a step
// has both world and interface objects to work through. The icon is one sprite shared by the 48
// images.
void BuildScene() {
    bench::BuildSpriteField(10, 1);
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto icon = bench::Disc(96, Color32(250, 200, 60, 255));
    for (int i = 0; i < 48; ++i) {
        GameObject* go = GameObject::Create("Item", canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({160, 90});
        // Four columns 180 apart and twelve rows 100 apart: item 0 sits at (-270, 560) and item
        // 47, in column 3 of row 11, at (270, -540).
        rt->SetAnchoredPosition({-270.0f + (i % 4) * 180.0f, 560.0f - (i / 4) * 100.0f});
        go->AddComponent<Image>()->sprite = icon;
        GameObject* label = GameObject::Create("Label", go->transform());
        label->AddComponent<RectTransform>()->SetSizeDelta({150, 40});
        auto* text = label->AddComponent<Text>();
        text->text = i % 2 ? "Level 12" : "下一关";
        text->fontSize = 24;
    }
}

void BM_HeadlessStep(benchmark::State& state) {
    bench::ResetEngine();
    Engine::SetFixedFrameTime(1.0f / 60.0f);
    media::Options o;
    // The options must be filled in before StartScreen, which takes them.
    o.drawEveryFrame = state.range(0) != 0;
    if (!bench::StartScreen(o, state)) return;
    BuildScene();
    // One step outside the timed loop, so that first-frame work is not measured. The count is read
    // after it, so a drawing made here is left out of the counter as well.
    Engine::Step();
    const int64_t drawnBefore = media::drawnFrameCount();
    for (auto _ : state) Engine::Step();
    // Drawings made during the timed steps, divided by those steps: 1 means that each step drew, 0
    // that none did.
    state.counters["drawn per frame"] =
        static_cast<double>(media::drawnFrameCount() - drawnBefore) / static_cast<double>(state.iterations());
    bench::StopEngine();
}
BENCHMARK(BM_HeadlessStep)->ArgName("drawEveryFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
