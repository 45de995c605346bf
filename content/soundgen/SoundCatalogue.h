#pragma once
// Every sound file of the game, by clip name, and the writer that puts them
// into the content tree as "Sound/<name>.wav".
#include <filesystem>
#include <string>
#include <vector>

#include "content/soundgen/Dsp.h"

namespace soundgen {

// The content folder the game loads its clips from.
inline constexpr const char* kSoundFolder = "Sound";

struct SoundClip {
    const char* name;  // the clip's name, as the game asks for it
    bool loops;        // music: its end runs into its start
    Samples (*make)();
};

const std::vector<SoundClip>& SoundClips();

// Writes every clip under contentRoot/Sound. False, with `error` set, when a
// file cannot be written; a file is replaced only once it is complete.
bool WriteAllSounds(const std::filesystem::path& contentRoot, std::string* error = nullptr);

}  // namespace soundgen
