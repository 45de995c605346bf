#pragma once
// The game's key-value preferences: int, float and string values by key.
//
// Reads come from memory. Writes change memory at once and are written to
// the store file by Flush(), which the frame loop calls at the end of every
// frame: all of a frame's writes go in one transaction, so a change is on
// disk by the end of the frame it was made in. Save() flushes too; Close()
// flushes and closes.
//
// A key read as another kind than it was stored as answers the default
// (GetInt on a string key gives the default), as on the phone.
//
// Without an open store the values live in memory only (a warning says so
// once); Open() then starts from the file and drops them.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // The store's usual file name in the data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens the store file (closing any open one first) and loads it. A
    // damaged file is kept aside as "<file>.corrupt-<timestamp>" and a fresh
    // store is started. False when no store could be opened: the values then
    // live in memory only.
    static bool Open(const std::filesystem::path& file);
    // Flushes, closes and forgets the values.
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the changes made since the last flush, in one transaction. When
    // that fails (disk full, file locked) the changes are kept and tried
    // again at the next flush; the log says so once per spell of failures.
    static void Flush();
    // The phone engine's name for a flush.
    static void Save() { Flush(); }
};

}  // namespace engine
