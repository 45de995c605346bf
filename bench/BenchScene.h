#pragma once
// What the engine-level frame benchmarks share: the headless screen started
// on a fresh engine, round sprites drawn in code, and the scene's world
// half (a camera over a field of 200 sprites).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace bench {

// A fresh engine with its types and media loaders registered.
inline void ResetEngine() {
    engine::Engine::Shutdown();
    engine::RegisterEngineTypes();
    engine::RegisterMediaLoaders();
}

// Starts the headless screen; without one the benchmark is skipped.
inline bool StartScreen(const engine::media::Options& options, benchmark::State& state) {
    if (engine::media::Start(options)) return true;
    state.SkipWithError("no headless screen");
    return false;
}

inline void StopEngine() {
    engine::media::Stop();
    engine::Engine::Shutdown();
}

// A disc of `colour` on a clear square `size` texels wide, pivot in the
// centre; `border` slices it for interface images.
inline std::shared_ptr<engine::Sprite> Disc(int size, engine::Color32 colour, engine::Vector4 border = {}) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            bool inside = dx * dx + dy * dy < size * size / 4.0f;
            tex->SetPixel32(x, y, inside ? colour : engine::Color32(colour.r, colour.g, colour.b, 0));
        }
    tex->Apply();
    return engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                                  {0.5f, 0.5f}, 100.0f, border);
}

// The main camera and 200 sprites of 8 colours in rows over the screen; one
// in `oneInTurned` is turned, and they take `sortingOrders` sorting orders
// in turn (1: all the same).
inline void BuildSpriteField(int oneInTurned, int sortingOrders) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<engine::Camera>()->orthographicSize = 6.4f;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(
            Disc(128, engine::Color32(static_cast<uint8_t>(40 * i), 180, static_cast<uint8_t>(255 - 30 * i), 255)));
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Sprite");
        go->transform()->SetPosition({-3.2f + (i % 20) * 0.34f, -6.0f + (i / 20) * 1.2f, 0});
        if (i % oneInTurned == 0) go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
        sr->sortingOrder = i % sortingOrders;
    }
}

}  // namespace bench
