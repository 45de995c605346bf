/*
 * Finds content files under a list of root folders, turns them into assets with the loader
 * registered for the wanted type, and caches the results. A load tries the cache first, then needs
 * a loader, an acceptable path and an existing file, and stores the asset once the loader has
 * succeeded. Roots, loaders and cache live in one shared state, so roots and loaders must be
 * registered before the first load that needs them.
 */
#include "engine/resources/Resources.h"

#include <sys/stat.h>

#include <system_error>

namespace engine {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::LoaderFn fn;
};

// The cache key is path and type together, so one path loaded as two types makes two entries. The
// cache holds a strong pointer, which keeps an asset alive until it is unloaded.
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
};

// Created on the first call, so registration from another file's static initialisers finds it
// ready.
ResourceState& State() {
    static ResourceState s;
    return s;
}

// Resource paths are relative and use '/'; anything that could leave the
// content tree is refused.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Checks the path part by part, so "a/../b" is refused while "a..b" is allowed. For "a/b"
    // start goes 0, 2, 4 and the loop ends as 4 exceeds the length 3.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void Resources::AddRoot(const std::filesystem::path& dir) {
    auto& roots = State().roots;
    // A root added twice keeps its first place in the search order.
    for (const auto& r : roots)
        if (r == dir) return;
    roots.push_back(dir);
}

void Resources::ClearRoots() { State().roots.clear(); }

const std::vector<std::filesystem::path>& Resources::Roots() { return State().roots; }

void Resources::RegisterLoaderRaw(std::type_index type, std::vector<std::string> extensions, LoaderFn fn) {
    // A second registration for the same type replaces the first; assets already cached stay.
    State().loaders[type] = LoaderEntry{std::move(extensions), std::move(fn)};
}

std::filesystem::path Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafeResourcePath(path)) return {};
    // Hundreds of look-ups when a face is built: one plain stat per
    // candidate, without building a path object for each.
    const auto& roots = State().roots;
    std::string candidate;
    // Later roots win over earlier ones, and the root counts before the extension. With roots A
    // then B and extensions .asset and .json, the order is B/x.asset, B/x.json, A/x.asset,
    // A/x.json.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        for (const auto& ext : extensions) {
            candidate.assign(it->native());
            if (!candidate.empty() && candidate.back() != '/') candidate += '/';
            candidate.append(path);
            candidate.append(ext);
            struct stat info {};
            // Only regular files count, so a folder with the same name is passed over.
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return candidate;
        }
    }
    return {};
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& extensions) {
    return !FindFile(path, extensions).empty();
}

namespace {

// Loads through the cache; `found`, when given, is the file already found for
// the path.
std::shared_ptr<void> LoadFrom(std::type_index type, std::string_view path, bool logMissing,
                               const std::filesystem::path* found) {
    auto& s = State();
    std::string key(path);
    // A hit returns before the loader and path checks; entries get into the cache only after
    // passing them.
    auto cached = s.cache.find({key, type});
    if (cached != s.cache.end()) return cached->second;

    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Debug::LogError("Resources: no loader for the type asked of \"" + key + "\" (" + type.name() + ")");
        return nullptr;
    }
    if (!IsSafeResourcePath(path)) {
        Debug::LogError("Resources: refused resource path \"" + key + "\" (must be relative, without \"..\")");
        return nullptr;
    }
    // An empty found path is treated as a missing file, like a failed search.
    std::filesystem::path file = found ? *found : Resources::FindFile(path, loader->second.extensions);
    if (file.empty()) {
        if (logMissing) Debug::LogWarning("Resources: missing resource \"" + key + "\"");
        return nullptr;
    }
    std::shared_ptr<void> asset;
    // A loader may throw, for instance on a JSON value of the wrong type; that becomes a log line
    // and null for the caller.
    try {
        asset = loader->second.fn(key, file);
    } catch (const std::exception& e) {
        Debug::LogError("Resources: cannot read \"" + key + "\" from " + file.string() + ": " + e.what());
        return nullptr;
    }
    if (!asset) {
        Debug::LogError("Resources: cannot read \"" + key + "\" from " + file.string());
        return nullptr;
    }
    // Failures return earlier and are not remembered, so the next request tries the file again.
    s.cache[{key, type}] = asset;
    return asset;
}

}  // namespace

std::shared_ptr<void> Resources::LoadRaw(std::type_index type, std::string_view path, bool logMissing) {
    return LoadFrom(type, path, logMissing, nullptr);
}

std::shared_ptr<void> Resources::LoadRawFound(std::type_index type, std::string_view path,
                                              const std::filesystem::path& file) {
    // path is still the cache key: if it is already loaded for this type, the cached asset is
    // returned and file is not read.
    return LoadFrom(type, path, true, &file);
}

int Resources::UnloadUnusedAssets() {
    // Assets may hold other assets (a sprite its texture): sweep until stable.
    int removed = 0;
    bool again = true;
    auto& cache = State().cache;
    while (again) {
        again = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 means the cache is the sole owner. If a texture comes before its sprite
            // in the map, the first pass drops the sprite, the second the texture, and a third
            // finds nothing, giving 2.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                ++removed;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return removed;
}

// Drops the path for every type. Holders elsewhere keep their asset, while the next load makes a
// new one.
void Resources::Unload(std::string_view path) {
    auto& cache = State().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->first.first == path)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Resources::UnloadAll() { State().cache.clear(); }

size_t Resources::LoadedCount() { return State().cache.size(); }

bool Resources::IsLoaded(std::string_view path) {
    // The type is not known here, so the entries are scanned instead of looked up by key.
    for (const auto& entry : State().cache)
        if (entry.first.first == path) return true;
    return false;
}

}  // namespace engine
