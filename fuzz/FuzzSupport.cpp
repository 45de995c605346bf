/*
 * Prepares one process for fuzzing and gives the targets files of their own to read. Setup
 * registers the engine's and the game's types, then creates the scratch folders and makes them the
 * data folder and the sole content root. ContentRoot and DataDir return empty paths until Setup
 * has run, so each target calls it first.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "engine/animation/MotionSetup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/io/Files.h"
#include "engine/render/MediaLoaders.h"
#include "engine/resources/Resources.h"
#include "game/GameSetup.h"

namespace salon_fuzz {

namespace fs = std::filesystem;

namespace {
fs::path root_;
fs::path data_;

// Content and data share one parent folder, so removing that clears both. The error code keeps a
// failed removal from throwing during exit.
void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(root_.parent_path(), ec);
}
}  // namespace

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    // The final 0 keeps a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetQuiet(!std::getenv("SALON_FUZZ_LOG"));
    engine::RegisterEngineTypes();
    engine::RegisterMotionSystems();
    engine::RegisterMediaLoaders();
    salon::RegisterGame();
    engine::Audio::UseSilent();

    // The process id keeps fuzzers running side by side out of each other's files.
    const fs::path scratch = fs::temp_directory_path() / ("salon-fuzz-" + std::to_string(::getpid()));
    root_ = scratch / "content";
    data_ = scratch / "data";
    fs::create_directories(root_ / "Localization");
    fs::create_directories(root_ / "Data");
    fs::create_directories(data_);
    // Registered after the static paths were constructed, so it runs before they are destroyed.
    std::atexit(RemoveScratch);
    engine::Paths::SetDataDir(data_);
    engine::Resources::ClearRoots();
    engine::Resources::AddRoot(root_);
}

const fs::path& ContentRoot() { return root_; }
const fs::path& DataDir() { return data_; }

void WriteFile(const fs::path& file, const uint8_t* data, size_t size) {
    // Truncation drops what a longer earlier input left behind; size 0 leaves an empty file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace salon_fuzz
