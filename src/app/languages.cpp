// The languages: their codes, names and tables, Dutch first.
#include "app/languages.h"

#include <algorithm>
#include <cctype>

#include "app/placed_translation.h"
#include "text/translation.h"

namespace kwibo {

// The tables are built on the first call and last for the whole run, so the span and pointers into
// it stay valid. Each entry refers to its texts, which is why both translations are static too.
std::span<const Language> Languages() {
  static const PlacedTranslation english(kEnglishTranslation);
  static const PlacedTranslation german(kGermanTranslation);
  static const Language languages[] = {
      {"nl", "Dutch", kDutchTexts},
      {"en", "English", english.texts()},
      {"de", "German", german.texts()},
  };
  return languages;
}

const Language& DefaultLanguage() {
  return Languages().front();
}

const Language* LanguageNamed(std::string_view code) {
  for (const Language& language : Languages()) {
    // Comparing both ends checks length as well: "EN" finds "en", but "e", "eng" and an empty code
    // find nothing.
    if (std::equal(code.begin(), code.end(), language.code.begin(), language.code.end(),
                   [](char typed, char known) {
                     // Only the typed side is lowered, so the table's codes must be lower case.
                     // The cast keeps tolower defined for negative chars.
                     return std::tolower(static_cast<unsigned char>(typed)) == known;
                   })) {
      return &language;
    }
  }
  return nullptr;
}

}  // namespace kwibo
