// The list of the languages the game speaks, the default first.
#pragma once

#include <span>
#include <string_view>

#include "text/program_texts.h"

namespace kwibo {

// A language the game speaks.
struct Language {
  std::string_view code;  // as --language= and the page's address take it, in lower case
  std::string_view name;  // in English, as --help says it
  const ProgramTexts& texts;
};

// Every language the game speaks, the default first. All that offers a choice
// of language reads this list: the command line and its --help, the page's
// language buttons and the desktop entry's actions (both written from it by
// tools/language_words), the screenshots and the tests.
std::span<const Language> Languages();

// The language the game speaks unless the player chooses another.
const Language& DefaultLanguage();

// The language of a code, in upper or lower case; none for any other.
const Language* LanguageNamed(std::string_view code);

}  // namespace kwibo
