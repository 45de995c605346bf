// The texel grid of the texture tools on a 1024 x 1024 picture with a 64 px
// round brush, measured side by side in one run:
//  - BM_GridStampUpload: one shaver stamp through TextureProgress (fade,
//    count, completion test after each texel) plus the upload of what it
//    changed;
//  - BM_LiteralGridStampUpload: the same stamp on a plain grid of one
//    heap-allocated record per texel with float colours, kept as a list of
//    columns, every texel written through Texture2D::SetPixel(Color), then
//    one upload;
//  - BM_GridStampOnly / BM_LiteralGridStampOnly: the same without a device
//    to upload to;
//  - BM_InPlaceBytes: only changing the footprint's texel bytes in place, the
//    floor no grid can beat;
//  - BM_GridBuild / BM_LiteralGridBuild: building either grid;
//  - the counter "bytes/texel": heap bytes a grid holds per texel.
// Compare the medians of --benchmark_repetitions=5 in one run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "bench/ShaverGrid.h"
#include "engine/render/Texture2D.h"
#include "game/tools/TextureProgress.h"

// Heap bytes alive, to tell what a grid holds.
namespace {
std::atomic<long long> gLiveHeapBytes{0};
}  // namespace

// GCC sees malloc/free behind a replaced new/delete as a mismatch; they pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    gLiveHeapBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    gLiveHeapBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector2;
using salon::GridCount;
using salon::GridStart;
using salon::PixelColor;
using salon::PixelGrid;
using salon::TextureProgress;

constexpr int kSize = 1024;
constexpr int kBrush = 64;
// The grids are renewed (untimed) this often, so that the brush keeps
// working texels that are not cleared yet.
constexpr int kRenewEvery = 400;

std::shared_ptr<Texture2D> Picture() {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    // A soft gradient so that texels differ, fully opaque like the shaver's hair.
    Color32* p = t->data();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            p[static_cast<size_t>(y) * kSize + x] = Color32(static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4),
                                                           static_cast<uint8_t>((x + y) / 8), 255);
    t->MarkChanged({0, 0, kSize, kSize});
    return t;
}

std::vector<Vector2> Footprint() {
    std::vector<Vector2> modelPos;
    TextureProgress::BuildFootprint(modelPos, bench::RoundPattern(kBrush).get(), 1.0f);
    return modelPos;
}

// A finger moving over the picture in small steps.
Vector2 TipAt(int i) { return bench::TipAt(i, kSize); }

// A device to upload to, for the length of one benchmark.
struct Device {
    std::unique_ptr<engine::RenderDevice> device;
    Device() {
        engine::Engine::Shutdown();
        device = engine::RenderDevice::CreateHeadless(64, 64);
    }
    ~Device() {
        device.reset();
        engine::Engine::Shutdown();
    }
};

// --- The grid as the game has it ------------------------------------------------

struct GameShaver : bench::ShaverGrid {
    GameShaver() {
        main_tex = Picture();
        modelPos = Footprint();
        Renew();
    }
    // The picture as it was, under a fresh grid.
    void Renew() {
        TextureProgress::Restore(allcolorOut, main_tex.get());
        BuildGrid();
    }
};

// --- The grid as a plain reading of the tools' records ------------------------

struct LiteralPixel {
    bool isColor = false;
    bool isFilling = false;
    Color _color;
    float _a = 0;
    Vector2 PixelPos;
};

struct LiteralShaver {
    std::shared_ptr<Texture2D> main_tex = Picture();
    std::vector<Color> source = main_tex->GetPixels();
    std::vector<std::vector<LiteralPixel*>> allcolorOut;
    std::vector<Vector2> modelPos = Footprint();
    float AllFilling = 0, currentFilling = 0, CompleteSchedule = 0.6f;
    bool isComplete = false;
    long long gridBytes = 0;  // heap bytes of the records and columns

    LiteralShaver() { Renew(); }
    ~LiteralShaver() { Drop(); }
    LiteralShaver(const LiteralShaver&) = delete;
    LiteralShaver& operator=(const LiteralShaver&) = delete;

    void Drop() {
        for (auto& column : allcolorOut)
            for (LiteralPixel* p : column) delete p;
        allcolorOut.clear();
    }
    void Renew() {
        main_tex->SetPixels(source);
        Drop();
        const long long before = gLiveHeapBytes.load();
        AllFilling = 0;
        for (int x = 0; x < kSize; ++x) {
            std::vector<LiteralPixel*> column;
            for (int y = 0; y < kSize; ++y) {
                auto* p = new LiteralPixel;
                p->_color = main_tex->GetPixel(x, y);
                p->isColor = p->_color.a > 0;
                p->_a = p->_color.a;
                p->PixelPos = Vector2(static_cast<float>(x), static_cast<float>(y));
                column.push_back(p);
                AllFilling += 1;
            }
            allcolorOut.push_back(std::move(column));
        }
        gridBytes = gLiveHeapBytes.load() - before;
        currentFilling = 0;
        isComplete = false;
    }
    LiteralPixel* GetColorByPixelPos(Vector2 pos) {
        if (pos.x < 0 || pos.x >= static_cast<float>(allcolorOut.size())) return nullptr;
        const auto& column = allcolorOut[static_cast<size_t>(static_cast<int>(pos.x))];
        if (pos.y < 0 || pos.y >= static_cast<float>(column.size())) return nullptr;
        LiteralPixel* p = column[static_cast<size_t>(static_cast<int>(pos.y))];
        if (p->PixelPos != pos || p->isFilling) return nullptr;
        return p;
    }
    void StampAt(Vector2 t) {
        for (const Vector2& o : modelPos) {
            const Vector2 pos(static_cast<float>(static_cast<int>(t.x) + static_cast<int>(o.x)),
                              static_cast<float>(static_cast<int>(t.y) + static_cast<int>(o.y)));
            LiteralPixel* r = GetColorByPixelPos(pos);
            if (!r) continue;
            r->_a -= 0.05f;
            if (r->_a <= 0.3f) {
                r->isFilling = true;
                r->_a = 0;
                currentFilling += 1;
            }
            main_tex->SetPixel(static_cast<int>(pos.x), static_cast<int>(pos.y),
                               Color(r->_color.r, r->_color.g, r->_color.b, r->_a));
            if (!isComplete && currentFilling / AllFilling >= CompleteSchedule - 0.1f) isComplete = true;
        }
        main_tex->Apply();
    }
};

template <class Shaver>
void RunStamps(benchmark::State& state, Shaver& s) {
    s.main_tex->Apply();
    int i = 0;
    for (auto _ : state) {
        s.StampAt(TipAt(i++));
        if (i % kRenewEvery == 0) {
            state.PauseTiming();
            s.Renew();
            s.main_tex->Apply();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(s.currentFilling);
    state.counters["offsets"] = static_cast<double>(s.modelPos.size());
}

void BM_GridStampUpload(benchmark::State& state) {
    Device device;
    GameShaver s;
    RunStamps(state, s);
    state.counters["bytes/texel"] = static_cast<double>(sizeof(PixelColor));
}
BENCHMARK(BM_GridStampUpload)->Unit(benchmark::kMicrosecond);

void BM_LiteralGridStampUpload(benchmark::State& state) {
    Device device;
    LiteralShaver s;
    RunStamps(state, s);
}
BENCHMARK(BM_LiteralGridStampUpload)->Unit(benchmark::kMicrosecond);

// The same two stamps without a device: the grid's own part.
void BM_GridStampOnly(benchmark::State& state) {
    engine::Engine::Shutdown();
    GameShaver s;
    RunStamps(state, s);
}
BENCHMARK(BM_GridStampOnly)->Unit(benchmark::kMicrosecond);

void BM_LiteralGridStampOnly(benchmark::State& state) {
    engine::Engine::Shutdown();
    LiteralShaver s;
    RunStamps(state, s);
}
BENCHMARK(BM_LiteralGridStampOnly)->Unit(benchmark::kMicrosecond);

// Only the bytes of the footprint's texels, changed where they lie.
void BM_InPlaceBytes(benchmark::State& state) {
    auto texture = Picture();
    const std::vector<Vector2> modelPos = Footprint();
    Color32* pixels = texture->data();
    int i = 0;
    for (auto _ : state) {
        const Vector2 t = TipAt(i++);
        const int tx = static_cast<int>(t.x), ty = static_cast<int>(t.y);
        for (const Vector2& o : modelPos) {
            const int x = tx + static_cast<int>(o.x), y = ty + static_cast<int>(o.y);
            if (x < 0 || y < 0 || x >= kSize || y >= kSize) continue;
            Color32& c = pixels[static_cast<size_t>(y) * kSize + x];
            c.a = static_cast<uint8_t>(c.a - 13);
        }
        benchmark::ClobberMemory();
    }
    state.counters["offsets"] = static_cast<double>(modelPos.size());
}
BENCHMARK(BM_InPlaceBytes)->Unit(benchmark::kMicrosecond);

// Building the grid at a tool's creation, and the heap bytes a grid holds
// per texel (its records and whatever copy of the picture it keeps).
void BM_GridBuild(benchmark::State& state) {
    long long held = 0;
    {
        auto fresh = Picture();
        const long long before = gLiveHeapBytes.load();
        auto grid = std::make_unique<PixelGrid>();
        TextureProgress::BuildGrid(*grid, fresh, GridStart::KeepPicture, GridCount::EveryPixel);
        held = gLiveHeapBytes.load() - before;
    }
    auto texture = Picture();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<PixelGrid>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            TextureProgress::BuildGrid(*grid, texture, GridStart::KeepPicture, GridCount::EveryPixel));
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/texel"] = static_cast<double>(held) / (static_cast<double>(kSize) * kSize);
}
BENCHMARK(BM_GridBuild)->Unit(benchmark::kMillisecond);

void BM_LiteralGridBuild(benchmark::State& state) {
    LiteralShaver s;
    for (auto _ : state) s.Renew();
    state.counters["bytes/texel"] = static_cast<double>(s.gridBytes) / (static_cast<double>(kSize) * kSize);
}
BENCHMARK(BM_LiteralGridBuild)->Unit(benchmark::kMillisecond);

}  // namespace
