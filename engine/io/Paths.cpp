// Paths: where the game keeps its data and where it puts the player's photos.
#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One of the two folders and how far it has been worked out. Resolve() turns chosen into resolved
// and sets ready. Choose() clears ready so that the next request works it out again.
struct Folder {
    fs::path chosen;       // set by the app; empty for the default
    std::string resolved;  // the folder in use, once asked for
    bool ready = false;
};

Folder& DataFolder() {
    static Folder f;
    return f;
}

Folder& PicturesFolder() {
    static Folder f;
    return f;
}

// An unset variable and one set to nothing both come back empty, so callers test with empty()
// alone.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Falls back to the user's entry in the password database when HOME is unset or empty. The result
// is empty when neither names a folder, and callers must handle that.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// The size test keeps the root folder intact: "/a//" becomes "/a", while "/" stays "/".
std::string WithoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string DefaultDataFolder() {
    if (char* pref = SDL_GetPrefPath("RougeStudio", "Salon")) {
        // The text is copied first because SDL owns the buffer until SDL_free releases it.
        std::string dir = pref;
        SDL_free(pref);
        return WithoutTrailingSlash(dir);
    }
    std::error_code ec;
    const fs::path fallback = fs::current_path(ec) / "SalonData";
    Debug::LogWarning("Paths: no preference folder is available (" + std::string(SDL_GetError()) +
                      "); the data folder is " + fallback.string());
    return fallback.string();
}

// Resolves a folder once and makes sure it exists.
const std::string& Resolve(Folder& folder, const char* what, std::string (*defaultFolder)()) {
    // After the first call the answer comes from memory, so a folder removed while the game runs
    // is not created again here.
    if (folder.ready) return folder.resolved;
    folder.resolved = WithoutTrailingSlash(folder.chosen.empty() ? defaultFolder() : folder.chosen.string());
    // Set before the folder is created, so a failure is logged once and later calls return the
    // same path without another try.
    folder.ready = true;
    std::error_code ec;
    fs::create_directories(folder.resolved, ec);
    if (ec || !fs::is_directory(folder.resolved, ec)) {
        Debug::LogError(std::string("Paths: cannot create the ") + what + " folder " + folder.resolved + ": " +
                        (ec ? ec.message() : std::string("not a folder")));
    }
    return folder.resolved;
}

std::string DefaultPicturesFolder() { return WithoutTrailingSlash(Paths::UserPicturesFolder()) + "/Salon"; }

// References handed out earlier name the same resolved string, so they show the new path once the
// folder is resolved again.
void Choose(Folder& folder, const fs::path& dir) {
    folder.chosen = dir;
    folder.ready = false;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file, with $HOME
// expanded; empty when the file has none that names a folder.
std::string PicturesFromUserDirs(const fs::path& file, const std::string& home) {
    std::ifstream in(file);
    std::string line, found;
    // The scan goes on after a match, so the last usable entry wins. A file that cannot be opened
    // ends the loop at once and leaves found empty.
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // The file holds either "$HOME/..." or an absolute path.
        if (value.rfind("$HOME", 0) == 0 && !home.empty()) {
            // Skips the five characters of "$HOME": with home "/home/u", "$HOME/Pics" becomes
            // "/home/u/Pics".
            found = home + value.substr(5);
        } else if (!value.empty() && value.front() == '/') {
            // A relative value matches neither branch and leaves an earlier find in place.
            found = value;
        }
    }
    return found;
}

}  // namespace

void Paths::SetDataDir(const fs::path& dir) { Choose(DataFolder(), dir); }
void Paths::SetPicturesDir(const fs::path& dir) { Choose(PicturesFolder(), dir); }

const std::string& Paths::DataDir() { return Resolve(DataFolder(), "data", &DefaultDataFolder); }
const std::string& Paths::PicturesDir() { return Resolve(PicturesFolder(), "pictures", &DefaultPicturesFolder); }

std::string Paths::UserPicturesFolder() {
    if (std::string env = Env("XDG_PICTURES_DIR"); !env.empty()) return WithoutTrailingSlash(env);
    const std::string home = HomeFolder();
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (!config.empty()) {
        if (std::string dir = PicturesFromUserDirs(fs::path(config) / "user-dirs.dirs", home); !dir.empty())
            return WithoutTrailingSlash(dir);
    }
    // With no home folder, the result is built on the working folder, and a warning tells where
    // the pictures go.
    if (home.empty()) {
        std::error_code ec;
        const std::string cwd = fs::current_path(ec).string();
        Debug::LogWarning("Paths: no home folder is known; pictures go under " + cwd + "/Pictures");
        return cwd + "/Pictures";
    }
    return home + "/Pictures";
}

}  // namespace engine
