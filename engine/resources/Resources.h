#pragma once
// Resources by path: Resources::Load<T>("Texture/Face/Skin") finds a file of
// the content tree (any of the declared roots) by path without extension,
// using the loader registered for T. One path loaded as one type is one
// shared object until it is unloaded.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

class Resources {
public:
    // A loader turns the bytes of a found file into an asset; it gets the
    // resource path too (for naming and for loading sibling files).
    using LoaderFn = std::function<std::shared_ptr<void>(const std::string& resourcePath,
                                                         const std::filesystem::path& file)>;

    // Declares a folder that holds resources. Later roots are searched first,
    // so a game root can override the content tree.
    static void AddRoot(const std::filesystem::path& dir);
    static void ClearRoots();
    static const std::vector<std::filesystem::path>& Roots();

    // Registers how T is read and which file extensions (with the dot, in
    // order of preference) can hold it.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::string&, const std::filesystem::path&)> fn) {
        RegisterLoaderRaw(typeid(T), std::move(extensions),
                          [fn = std::move(fn)](const std::string& p, const std::filesystem::path& f) {
                              return std::static_pointer_cast<void>(fn(p, f));
                          });
    }

    // Loads (or returns the already loaded) asset; none and a log line when
    // the path does not exist or cannot be read.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), path, true));
    }
    // Like Load but without a log line for a missing path (for optional files).
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), path, false));
    }

    // Like Load, for a loader that has already found the file of `path`
    // under the extensions registered for T: the file is not looked up again.
    template <class T>
    static std::shared_ptr<T> LoadFoundFile(std::string_view path, const std::filesystem::path& file) {
        return std::static_pointer_cast<T>(LoadRawFound(typeid(T), path, file));
    }

    // The file that holds a resource path, with one of the extensions, if any.
    static std::filesystem::path FindFile(std::string_view path, const std::vector<std::string>& extensions);
    static bool Exists(std::string_view path, const std::vector<std::string>& extensions);

    // Drops every loaded asset that nothing else holds. Returns how many.
    static int UnloadUnusedAssets();
    // Forgets one path (all types). Holders keep their objects.
    static void Unload(std::string_view path);
    // Forgets everything (tests).
    static void UnloadAll();
    static size_t LoadedCount();
    // Whether an asset of `path` (of any type) is loaded.
    static bool IsLoaded(std::string_view path);

private:
    static void RegisterLoaderRaw(std::type_index type, std::vector<std::string> extensions, LoaderFn fn);
    static std::shared_ptr<void> LoadRaw(std::type_index type, std::string_view path, bool logMissing);
    static std::shared_ptr<void> LoadRawFound(std::type_index type, std::string_view path,
                                              const std::filesystem::path& file);
};

}  // namespace engine
