// One whole headless frame (Engine::Step) of a scene with 200 sprites and a
// canvas of 48 images with labels, drawn only when its pixels are wanted
// (drawEveryFrame 0, a bot's run) or every frame (1, as a window does).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> Disc(int size, Color32 colour) {
    auto tex = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            bool inside = dx * dx + dy * dy < size * size / 4.0f;
            tex->SetPixel32(x, y, inside ? colour : Color32(colour.r, colour.g, colour.b, 0));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f});
}

void BuildScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 6.4f;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(Disc(128, Color32(static_cast<uint8_t>(40 * i), 180, static_cast<uint8_t>(255 - 30 * i), 255)));
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({-3.2f + (i % 20) * 0.34f, -6.0f + (i / 20) * 1.2f, 0});
        if (i % 10 == 0) go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
        go->AddComponent<SpriteRenderer>()->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
    }
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto icon = Disc(96, Color32(250, 200, 60, 255));
    for (int i = 0; i < 48; ++i) {
        GameObject* go = GameObject::Create("Item", canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({160, 90});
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
    Engine::Shutdown();
    RegisterEngineTypes();
    RegisterMediaLoaders();
    Engine::SetFixedFrameTime(1.0f / 60.0f);
    media::Options o;
    o.drawEveryFrame = state.range(0) != 0;
    if (!media::Start(o)) {
        state.SkipWithError("no headless screen");
        return;
    }
    BuildScene();
    Engine::Step();
    const int64_t drawnBefore = media::drawnFrameCount();
    for (auto _ : state) Engine::Step();
    state.counters["drawn per frame"] =
        static_cast<double>(media::drawnFrameCount() - drawnBefore) / static_cast<double>(state.iterations());
    media::Stop();
    Engine::Shutdown();
}
BENCHMARK(BM_HeadlessStep)->ArgName("drawEveryFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
