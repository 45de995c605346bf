// Uploading a texture a tool has worked on: only the changed rectangle
// (a 64 x 64 brush stamp) against the whole 1024 x 1024 picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color32;
using engine::RectInt;
using engine::Texture2D;

struct Setup {
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateHeadless(64, 64);
    Texture2D texture{1024, 1024};
    std::vector<Color32> stamp = std::vector<Color32>(64 * 64, Color32(200, 120, 90, 255));
    Setup() { texture.Apply(); }
};

// A 64 x 64 stamp at a new place on the picture, then the upload; with
// `kWholePicture` every texel is marked changed first, as if the stamp had
// changed them all.
template <bool kWholePicture>
void StampAndUpload(benchmark::State& state) {
    Setup s;
    int i = 0;
    for (auto _ : state) {
        int x = (i * 97) % (1024 - 64), y = (i * 61) % (1024 - 64);
        ++i;
        s.texture.SetPixels32(x, y, 64, 64, s.stamp);
        if constexpr (kWholePicture) s.texture.MarkChanged({0, 0, 1024, 1024});
        s.texture.Apply();
    }
    state.counters["texels/upload"] =
        static_cast<double>(s.texture.uploadStats().pixelsUploaded - 1024 * 1024) / static_cast<double>(i);
}

void BM_Apply_64x64Change(benchmark::State& state) { StampAndUpload<false>(state); }
BENCHMARK(BM_Apply_64x64Change);

void BM_Apply_FullUpload(benchmark::State& state) { StampAndUpload<true>(state); }
BENCHMARK(BM_Apply_FullUpload);

}  // namespace
