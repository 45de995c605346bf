/*
 * Turns the system's preferred locale into one of the game's language names. Name() answers the
 * override if there is one; otherwise it asks SDL and hands the first locale to NameForLocale,
 * which lowers the codes, settles Chinese by country and looks the rest up in a table.
 */
#include "game/meta/SystemLanguage.h"

#include <SDL.h>

#include <cctype>

namespace salon {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char above 0x7F may be, hence
    // the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct LanguageName {
    const char* code;
    const char* name;
};

// Codes must be lower case here, since the lookup compares them with a lowered code.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"no", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

}  // namespace

void SystemLanguage::SetOverride(std::optional<std::string> name) { override_ = std::move(name); }

std::string SystemLanguage::NameForLocale(std::string_view language, std::string_view country) {
    const std::string lang = Lower(language);
    if (lang == "zh") {
        const std::string c = Lower(country);
        // A script code may stand in the country's place: "TW" and "Hant" both give traditional.
        // An empty or other country falls through to plain "Chinese".
        if (c == "tw" || c == "hk" || c == "mo" || c == "hant") return "ChineseTraditional";
        if (c == "cn" || c == "sg" || c == "hans") return "ChineseSimplified";
        return "Chinese";
    }
    for (const auto& l : kLanguages)
        if (lang == l.code) return l.name;
    return "Unknown";
}

std::string SystemLanguage::Name() {
    if (override_) return *override_;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Unknown";
    std::string name = "Unknown";
    // The country may be null, and a string_view cannot be built from null, so an empty one takes
    // its place.
    if (locales[0].language) name = NameForLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    SDL_free(locales);
    return name;
}

}  // namespace salon
