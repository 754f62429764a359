// The languages' codes and their tables of texts.
#include "text/language.h"

#include <algorithm>
#include <cctype>

namespace kwibo {

std::optional<Language> LanguageNamed(std::string_view code) {
  // The four-iterator std::equal also compares lengths, so "" and "english" match nothing. Only
  // the given code is lowered, so known codes must be lower case; std::tolower needs the cast for
  // bytes above 127.
  const auto is = [code](std::string_view known) {
    return std::equal(code.begin(), code.end(), known.begin(), known.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  };
  if (is("nl")) return Language::kDutch;
  if (is("en")) return Language::kEnglish;
  return std::nullopt;
}

const ProgramTexts& TextsOf(Language language) {
  return language == Language::kEnglish ? kEnglishTexts : kDutchTexts;
}

}  // namespace kwibo
