#pragma once
// Chooses the display language once at start-up from the system language and
// stays for the whole run.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace salon {

class NumberManager : public engine::Component {
public:
    static constexpr const char* kLanguageKey = "GameLanguage";

    void Start() override;

    // The language file for a system language name ("Japanese" -> "English").
    static std::string LanguageFileFor(std::string_view systemLanguage);
};

}  // namespace salon
