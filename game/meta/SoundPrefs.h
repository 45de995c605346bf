#pragma once
// The stored sound switches: a volume in 0..1 and a mute flag per channel.
#include <string_view>

namespace salon::SoundPrefs {

inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* MusicIsMute = "MusicIsMute";
inline constexpr const char* SoundVolume = "SoundVolume";
inline constexpr const char* SoundIsMute = "SoundIsMute";
inline constexpr const char* vibrate = "vibrate";

// The stored volume (default 1). A value outside 0..1 is a log line and is
// used clamped (not a number: 1); the store keeps what it holds until the
// player changes the volume.
float ReadVolume(std::string_view key);
bool ReadMute(std::string_view key);

}  // namespace salon::SoundPrefs
