// The texture tools' per-frame work: one brush stamp on a 512 x 512 picture
// with the shaver's rule and its progress test, the progress count kept as
// the stamps go against counting the whole grid again, a whole frame of a
// tool on a 1024 x 1024 picture (texel under the tip through the camera,
// stamp, upload of the changed rectangle), and building a grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ShaverGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/TextureProgress.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::Vector2;
using salon::GridCount;
using salon::GridStart;
using salon::PixelColor;
using salon::PixelGrid;
using salon::TextureProgress;

std::shared_ptr<Texture2D> Picture(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    t->Fill(Color32(180, 120, 90, 255));
    return t;
}

// The shaver's stamp on a picture `size` texels wide with a round brush
// `brush` texels across.
struct Shaver : bench::ShaverGrid {
    Shaver(int size, int brush) {
        main_tex = Picture(size);
        BuildGrid();
        TextureProgress::BuildFootprint(modelPos, bench::RoundPattern(brush).get(), 1.0f);
    }
    // Brings the grid back when the brush has cleared everything it can.
    void Renew() { BuildGrid(); }
};

// The tip's path comes back over itself; the grid is renewed (untimed)
// before the brush has cleared it, so that a stamp works on live texels.
constexpr int kRenewEvery = 400;

void BM_Stamp512(benchmark::State& state) {
    Shaver s(512, static_cast<int>(state.range(0)));
    int i = 0;
    long long visited = 0;
    for (auto _ : state) {
        visited += s.StampAt(bench::TipAt(i++, 512));
        if (i % kRenewEvery == 0) {
            state.PauseTiming();
            s.Renew();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(s.currentFilling);
    state.counters["offsets"] = static_cast<double>(s.modelPos.size());
    state.counters["texels/stamp"] = static_cast<double>(visited) / static_cast<double>(i);
}
BENCHMARK(BM_Stamp512)->Arg(16)->Arg(32)->Arg(64);

// The progress test the tools run after every texel: the counters kept as
// the stamps go.
void BM_ProgressCount512(benchmark::State& state) {
    Shaver s(512, 32);
    for (int i = 0; i < 200; ++i) s.StampAt(bench::TipAt(i, 512));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextureProgress::Reached(s.currentFilling, s.AllFilling,
                                                          TextureProgress::ShaverTarget(s.CompleteSchedule)));
        benchmark::DoNotOptimize(TextureProgress::FillingShare(s.currentFilling, s.AllFilling));
    }
}
BENCHMARK(BM_ProgressCount512);

// What the same answer costs when the filled records are counted again.
void BM_ProgressRecount512(benchmark::State& state) {
    Shaver s(512, 32);
    for (int i = 0; i < 200; ++i) s.StampAt(bench::TipAt(i, 512));
    for (auto _ : state) {
        int filled = 0;
        for (const PixelColor& r : s.allcolorOut.cells()) filled += r.isFilling;
        benchmark::DoNotOptimize(filled);
    }
}
BENCHMARK(BM_ProgressRecount512);

// One frame of a tool on a 1024 x 1024 picture shown on a book: the texel
// under the tip through the camera, one stamp, one upload of what changed.
void BM_FrameOfStamps1024(benchmark::State& state) {
    engine::Engine::Shutdown();
    engine::Screen::SetSize(720, 1280);
    auto device = engine::RenderDevice::CreateHeadless(64, 64);
    Shaver s(1024, static_cast<int>(state.range(0)));
    s.main_tex->Apply();
    engine::GameObject* camObj = engine::GameObject::Create("Tool Camera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    engine::GameObject* book = engine::GameObject::Create("Book");
    book->AddComponent<engine::SpriteRenderer>();
    TextureProgress::ShowOnBook(book, s.main_tex, 0.5f);
    engine::GameObject* tip = engine::GameObject::Create("Tip");

    int i = 0;
    long long renewUploads = 0;  // whole-picture uploads of the untimed renewals
    for (auto _ : state) {
        const Vector2 p = bench::TipAt(i++, 1024);
        // From texel to world: the book shows 1024 texels over 5.12 world units at its centre.
        tip->transform()->SetPosition({(p.x - 512.0f) / 200.0f, (p.y - 512.0f) / 200.0f, 0});
        const Vector2 t = TextureProgress::TexelUnderTool(camera, book, s.main_tex.get(), tip->transform()->position());
        s.StampAt(t);
        if (i % kRenewEvery == 0) {
            state.PauseTiming();
            const long long before = s.main_tex->uploadStats().pixelsUploaded;
            s.Renew();
            renewUploads += s.main_tex->uploadStats().pixelsUploaded - before;
            state.ResumeTiming();
        }
    }
    state.counters["texels/upload"] =
        static_cast<double>(s.main_tex->uploadStats().pixelsUploaded - 1024LL * 1024 - renewUploads) /
        static_cast<double>(i);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameOfStamps1024)->Arg(32)->Arg(64);

// Building the grid at a tool's creation.
void BM_BuildGrid(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto texture = Picture(size);
    PixelGrid grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel));
}
BENCHMARK(BM_BuildGrid)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
