// Translation: a language's words alone, placed by the Dutch texts.
#pragma once

#include <span>
#include <string_view>

#include "text/draw_text.h"
#include "text/program_texts.h"

namespace kwibo {

// A language besides Dutch brings its words alone: each of its texts is drawn
// where the Dutch one stands, by the rule of app/placed_translation.h, so
// that a translation needs no places of its own.

// A translated text. A nudge moves it that many pixels right of its place
// (left when negative), one at most either way.
struct TranslatedText {
  std::string_view text;
  int nudge = 0;
};

// A translated text with a number put between its two parts.
struct TranslatedTextAroundNumber {
  std::string_view before;
  std::string_view after;
};

// A translated help page: a line for each line of the Dutch page, in its
// order, and the page's own texts, each at a place of its own, drawn after the
// lines in the colour in force.
struct TranslatedHelpPage {
  std::span<const std::string_view> lines;
  std::span<const PlacedText> own_texts = {};
};

using Translation = LanguageTexts<TranslatedText, TranslatedTextAroundNumber, TranslatedHelpPage>;

// The translations, a file each.
extern const Translation kEnglishTranslation;
extern const Translation kGermanTranslation;

}  // namespace kwibo
