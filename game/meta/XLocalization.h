#pragma once
// The display texts of the current language, read from the language file
// "Localization/<language>" of the content. Objects that ask for a text with
// Get(object, key) are re-localized when the language changes.
//
// A language file holds one "key = text" line per text; in a text the two
// characters \n stand for a line break.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace salon {

// Key to text, in the order the keys were added.
class LocalizationTable {
public:
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Add(std::string key, std::string text);
    // Replaces the text in place, or adds the key at the end.
    void Set(const std::string& key, std::string text);
    void Clear();
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

class XLocalization {
public:
    // The language whose texts stand in for a damaged language file.
    static constexpr const char* kFallbackLanguage = "English";
    static inline std::string filePath = "Localization/";
    static inline std::string currentLanguage = "Example";
    static inline LocalizationTable dictionary;
    static inline bool localizationLoaded = false;
    static inline std::vector<engine::Ref<engine::GameObject>> localizedObjects;

    static const std::string& language() { return currentLanguage; }
    // Loads that language and re-applies the texts of every registered object.
    static void SetLanguage(std::string name);

    // The text for `key`, or the key itself when the table has none.
    static std::string Get(std::string_view key);
    // The same, and remembers `object` for re-localizing.
    static std::string Get(engine::GameObject* object, std::string_view key);
    static void Set(const std::string& key, std::string value);
    // Reads the current language's file; one that is damaged (not UTF-8,
    // control characters, no "key = text" line) is a log line and the
    // English texts instead.
    static void Load();
    // Fills the table from a language file's text (what Load does once it
    // has the file). `source` names the file in log lines.
    static void LoadText(std::string_view text, std::string_view source);
    // Back to "Example" with nothing loaded and nothing registered.
    static void Reset();
};

}  // namespace salon
