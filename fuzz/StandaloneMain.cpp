// Runs a fuzz target without libFuzzer (a compiler that has none): every
// file given (folders are walked) is fed once, then, with
// -max_total_time=SECONDS, random mutations of those inputs are fed until the
// time is up. Options it does not know (libFuzzer's) are ignored, so the
// same command line works for both.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Mutate(std::vector<uint8_t>& bytes, std::mt19937_64& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const size_t at = bytes.empty() ? 0 : rng() % bytes.size();
        switch (rng() % 5) {
            case 0:
                if (!bytes.empty()) bytes[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:
                if (!bytes.empty()) bytes[at] = static_cast<uint8_t>(rng());
                break;
            case 2: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
            case 3:
                if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<long>(at));
                break;
            default: {
                // A run of interesting characters for text formats.
                static const char kTokens[] = "{}[]\",:0123456789e-.= \n\\";
                bytes.insert(bytes.begin() + static_cast<long>(at),
                             static_cast<uint8_t>(kTokens[rng() % (sizeof kTokens - 1)]));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    std::vector<std::vector<uint8_t>> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-max_total_time=", 0) == 0) {
            seconds = std::atof(arg.c_str() + 16);
            continue;
        }
        if (arg.rfind("-", 0) == 0) continue;
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(arg, ec))
                if (e.is_regular_file()) inputs.push_back(ReadAll(e.path()));
        } else if (fs::is_regular_file(arg, ec)) {
            inputs.push_back(ReadAll(arg));
        }
    }
    if (inputs.empty()) inputs.emplace_back();
    for (const auto& input : inputs) LLVMFuzzerTestOneInput(input.data(), input.size());
    std::mt19937_64 rng(std::random_device{}());
    long runs = static_cast<long>(inputs.size());
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::vector<uint8_t> bytes = inputs[rng() % inputs.size()];
        Mutate(bytes, rng);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++runs;
    }
    std::printf("Done %ld runs in %.0f second(s)\n", runs, seconds);
    return 0;
}
