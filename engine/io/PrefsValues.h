#pragma once
// The value kinds of the preference store and the maps that hold them, shared
// by PlayerPrefs (the game's view) and PrefsStore (the file behind it).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Lets the maps be searched with a string_view, without building a string.
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
// Changes not yet written: a value to store, or nullopt for a deleted key.
using PrefChanges = std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>>;

}  // namespace engine
