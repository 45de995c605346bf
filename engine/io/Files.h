#pragma once
// The game's folders and whole-file reads and writes.
//
// Paths: the data folder (preferences, photos, the album list, saved
// drawings) and the pictures folder that photos are copied to for the
// player. File writes are atomic: a reader, or the next start after a crash,
// sees either the old content or the new one, never a torn file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Paths {
public:
    // The app sets these from "--data DIR" and "--pictures DIR". An empty
    // path returns to the default folder.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetPicturesDir(const std::filesystem::path& dir);

    // The data folder: as set, else SDL's preference folder for
    // "RougeStudio"/"Salon". Created when missing. No trailing slash.
    static const std::string& DataDir();
    // The folder for the player's copies of photos: as set, else the user's
    // pictures folder + "/Salon". Created when missing. No trailing slash.
    static const std::string& PicturesDir();

    // The user's pictures folder as the desktop names it: $XDG_PICTURES_DIR,
    // else XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs (by default
    // ~/.config/user-dirs.dirs), else ~/Pictures.
    static std::string UserPicturesFolder();
};

class File {
public:
    // The whole file; nullopt and a log line when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // The whole file as UTF-8 text (a leading byte-order mark is dropped).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Replaces the file atomically: the bytes go to a temporary file in the
    // same folder, which is flushed to disk and then renamed over the target.
    // On any failure the old file stays as it was, the temporary file is
    // removed, the log says why, and the answer is false.
    static bool WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteAllBytes(const std::filesystem::path& path, const void* data, std::size_t size);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // A regular file (or a link to one) exists at path.
    static bool Exists(const std::filesystem::path& path);
    // Removes the file; true when no file is there afterwards (also when
    // there was none). A failure is logged.
    static bool Delete(const std::filesystem::path& path);
    // Keeps a damaged file aside: renames it to "<file>.corrupt-<date-time>"
    // (with "-2", "-3"... when that name is taken, never over another file).
    // The new name, or nullopt with `why` set when it cannot be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* why = nullptr);
};

class Directory {
public:
    static bool Exists(const std::filesystem::path& dir);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& dir);
    // Full paths of the regular files directly in dir whose extension is ext
    // ("png" or ".png", letters in any case; empty for every file), sorted by
    // name. Empty, with a log line, when dir cannot be listed.
    static std::vector<std::string> GetFiles(const std::filesystem::path& dir, std::string_view ext = {});
};

class Path {
public:
    // Joins with one separator; an absolute second part stands alone.
    static std::string Combine(std::string_view a, std::string_view b);
    static std::string Combine(std::string_view a, std::string_view b, std::string_view c);
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // With the dot (".png"); empty when there is none.
    static std::string GetExtension(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);
};

}  // namespace engine
