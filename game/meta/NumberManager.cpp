/*
 * Maps the system language name to a display language at start, stores the result and hands it to
 * the localization.
 */
#include "game/meta/NumberManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/SystemLanguage.h"
#include "game/meta/XLocalization.h"

namespace salon {

std::string NumberManager::LanguageFileFor(std::string_view systemLanguage) {
    // "Chinese" and "ChineseSimplified" share one file; an unlisted name falls through to English.
    if (systemLanguage == "English") return "English";
    if (systemLanguage == "ChineseSimplified" || systemLanguage == "Chinese") return "Chinese";
    if (systemLanguage == "ChineseTraditional") return "ChineseTraditional";
    if (systemLanguage == "Korean") return "Korean";
    return "English";
}

void NumberManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
    const std::string language = LanguageFileFor(SystemLanguage::Name());
    engine::Debug::Log("本地语言" + language);
    // Written at each start, so a value stored earlier under this key is replaced.
    engine::PlayerPrefs::SetString(kLanguageKey, language);
    XLocalization::SetLanguage(language);
}

}  // namespace salon
