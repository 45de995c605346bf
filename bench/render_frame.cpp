// One headless frame at 720 x 1280: 200 sprites seen by a camera, and a
// canvas full of images (simple, sliced, filled) and Chinese and Latin texts.
// The argument is how many sprites in one are turned (tools and props are;
// faces and backgrounds are upright): 10 is a make-over scene, 1 the worst
// case, where SDL's software renderer fills every sprite as triangles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Media.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

namespace {

using namespace engine;

void BuildScene(int oneInTurned) {
    bench::BuildSpriteField(oneInTurned, 5);

    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto panelSprite = bench::Disc(64, Color32(255, 255, 255, 255), {16, 16, 16, 16});
    auto icon = bench::Disc(96, Color32(250, 200, 60, 255));
    const char* labels[] = {"金币 1200", "下一关", "恭喜你完成了今天的化妆", "Level 12", "设置", "商店"};
    for (int i = 0; i < 48; ++i) {
        GameObject* go = GameObject::Create("Item", canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({240, 140});
        rt->SetAnchoredPosition({-405.0f + (i % 4) * 270.0f, 850.0f - (i / 4) * 150.0f});
        auto* image = go->AddComponent<Image>();
        image->sprite = i % 3 == 2 ? icon : panelSprite;
        image->type = i % 3 == 0 ? Image::Type::Sliced : (i % 3 == 1 ? Image::Type::Simple : Image::Type::Filled);
        image->fillAmount = 0.7f;
        GameObject* label = GameObject::Create("Label", go->transform());
        auto* lrt = label->AddComponent<RectTransform>();
        lrt->SetSizeDelta({220, 60});
        auto* text = label->AddComponent<Text>();
        text->text = labels[i % 6];
        text->fontSize = 30;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = Color(0.2f, 0.1f, 0.3f, 1);
        if (i % 4 == 0) text->SetGradient(Color32(255, 220, 80, 255), Color32(255, 90, 40, 255));
    }
}

void BM_RenderFrame_720x1280(benchmark::State& state) {
    bench::ResetEngine();
    media::Options o;
    o.width = 720;
    o.height = 1280;
    o.drawEveryFrame = true;  // headless screens otherwise draw only when asked
    if (!bench::StartScreen(o, state)) return;
    BuildScene(static_cast<int>(state.range(0)));
    media::RenderFrame();  // texts rasterised once, as in a running game
    for (auto _ : state) media::RenderFrame();
    state.counters["world items"] = RenderPipeline::itemsDrawnLastFrame();
    bench::StopEngine();
}
BENCHMARK(BM_RenderFrame_720x1280)->ArgName("oneInTurned")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
