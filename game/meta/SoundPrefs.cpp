/*
 * Turns stored preferences into values the audio channels can use at once, without writing
 * anything back.
 */
#include "game/meta/SoundPrefs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace salon::SoundPrefs {

float ReadVolume(std::string_view key) {
    float v = engine::PlayerPrefs::GetFloat(key, 1.0f);
    if (std::isfinite(v) && v >= 0.0f && v <= 1.0f) return v;
    // Infinity is treated like not a number and gives 1, while 1.7 clamps to 1 and -0.2 to 0.
    float used = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    engine::Debug::LogWarning("Stored " + std::string(key) + " " + std::to_string(v) + " is not a volume; using " +
                              std::to_string(used));
    return used;
}

bool ReadMute(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace salon::SoundPrefs
