// PlacedTranslation: a translation's texts, each where the Dutch one stands.
#pragma once

#include <array>
#include <vector>

#include "text/program_texts.h"
#include "text/translation.h"

namespace kwibo {

// A translation's texts on the screens, each standing where the Dutch one
// stands: on its line, at its scale, and
// - from its start: the help pages' and the info screen's lines, the sheet's
//   labels;
// - to its end: a help page's number, at the top right;
// - centred where the Dutch one is: in the same button or box (the buttons,
//   the status box, the dialog's lines), or on the Dutch text itself where it
//   has no box of its own (the credit line, the info screen's last line). A
//   half pixel goes to the right.
// It takes the Dutch text's spacing, closed up a pixel at a time, down to
// none, where its box or column is too narrow for it; a help page's lines keep
// theirs. A text that reads as the Dutch one stands exactly where it does. A
// translation's nudge moves a text off this place.
class PlacedTranslation {
 public:
  explicit PlacedTranslation(const Translation& translation);
  PlacedTranslation(const PlacedTranslation&) = delete;
  PlacedTranslation& operator=(const PlacedTranslation&) = delete;

  const ProgramTexts& texts() const { return texts_; }

 private:
  std::array<std::vector<HelpLine>, 4> help_pages_;
  ProgramTexts texts_;
};

}  // namespace kwibo
