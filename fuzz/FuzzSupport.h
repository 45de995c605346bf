#pragma once
// What every fuzz target shares: the engine and the game's types set up once,
// quiet logs, and a scratch content root and data folder of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace salon_fuzz {

// Sets everything up on the first call; later calls do nothing.
void Setup();

// The scratch content root (holds e.g. Localization/, Data/) and data folder.
const std::filesystem::path& ContentRoot();
const std::filesystem::path& DataDir();

// Replaces a file with exactly these bytes.
void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace salon_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
