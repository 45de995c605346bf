#pragma once
// The language the player's system is set to, by the names the game's
// language table uses ("English", "ChineseSimplified", "Japanese", ...).
#include <optional>
#include <string>
#include <string_view>

namespace salon {

class SystemLanguage {
public:
    // The first preferred language of the system; "Unknown" when it has none.
    static std::string Name();
    // The name for a locale as the system gives it: a language code and an
    // optional country ("zh", "TW").
    static std::string NameForLocale(std::string_view language, std::string_view country);
    // Makes Name() answer `name` (tests, the bot); nullopt asks the system again.
    static void SetOverride(std::optional<std::string> name);

private:
    static inline std::optional<std::string> override_;
};

}  // namespace salon
