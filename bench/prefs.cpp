// The preference store's costs per frame: a frame that writes many keys and
// then flushes them in one transaction, and the reads the game does every
// frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace {

// A store in a fresh scratch folder for the length of one benchmark.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "salon-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        engine::PlayerPrefs::Open(folder_ / "prefs.sqlite");
    }
    ~ScratchStore() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

void BM_ThousandSetIntThenFlush(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    ScratchStore store;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("KoreaGirlFaceMouthScore" + std::to_string(i));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 1000; ++i) engine::PlayerPrefs::SetInt(keys[static_cast<std::size_t>(i)], frame + i);
        engine::PlayerPrefs::Flush();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandSetIntThenFlush)->Unit(benchmark::kMillisecond);

void BM_GetIntHotKey(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    ScratchStore store;
    for (int i = 0; i < 500; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    engine::PlayerPrefs::SetInt("ThisLevelJumpAds", 1);
    engine::PlayerPrefs::Flush();
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("ThisLevelJumpAds"));
}
BENCHMARK(BM_GetIntHotKey);

// A frame without writes: what the frame loop's Flush costs most frames.
void BM_FlushWithNothingToWrite(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    ScratchStore store;
    for (auto _ : state) engine::PlayerPrefs::Flush();
}
BENCHMARK(BM_FlushWithNothingToWrite);

}  // namespace
