// The languages the program speaks, and their codes.
#pragma once

#include <optional>
#include <string_view>

#include "text/program_texts.h"

namespace kwibo {

// The languages the program speaks; Dutch unless the player chooses otherwise.
enum class Language { kDutch, kEnglish };

// The language of a code, "nl" or "en", in upper or lower case; none for any other.
std::optional<Language> LanguageNamed(std::string_view code);

// The table of the language's texts.
const ProgramTexts& TextsOf(Language language);

}  // namespace kwibo
