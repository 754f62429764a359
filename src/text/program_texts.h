// ProgramTexts: every text a player meets, in one language, with its place.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pc/screen.h"
#include "text/draw_text.h"
#include "text/glyph_table.h"

namespace kwibo {

// Every text a player meets, in one language, each with the place it is drawn
// at: the screens draw from the table of the language chosen, the same way
// for every language. Texts are code page 437 bytes for the program's own
// font. What reads the same in every language (the title, the version, the
// maker's name, the help viewer's arrows) stays with the screen that draws it.

// One line of a help page; a colour is set before it, none keeps the one in force.
struct HelpLine {
  std::optional<Colour> colour;
  PlacedText text;
};

// The labels of one line of the score sheet; the right one may be empty.
struct SheetLineLabels {
  PlacedText left;
  PlacedText right;
};

// A text with a number put between its two parts.
struct TextAroundNumber {
  std::string_view before;
  std::string_view after;
  Point at;
  int spacing = 1;
  int scale = 1;

  std::string With(std::string_view number) const {
    return std::string(before).append(number).append(after);
  }
};

void DrawTextAroundNumber(Screen& screen, const GlyphTable& glyphs, const TextAroundNumber& text,
                          std::string_view number);

struct ProgramTexts {
  // Start-up and the end, in text mode but for the credit line on the bottom bar.
  PlacedText credit_line;
  std::string_view no_mouse;
  std::string_view farewell;

  // The main menu's buttons, top to bottom: play, help, info, exit.
  std::array<PlacedText, 4> menu_buttons;

  // The help viewer: its menu button and its four pages' lines.
  PlacedText help_menu_button;
  std::array<std::span<const HelpLine>, 4> help_pages;

  // The info screen, below the maker's name.
  PlacedText info_country;
  PlacedText info_programmer;
  PlacedText info_contact;
  PlacedText info_click;

  // The game screen: its buttons, the status box and the sheet.
  PlacedText throw_button;
  PlacedText stop_button;
  PlacedText ask_for_throw;
  TextAroundNumber throw_number;  // around the throw's number, 1 to 3
  std::array<SheetLineLabels, 13> row_labels;
  // The lines of totals, top to bottom: three below the upper rows, then three
  // below the lower rows.
  std::array<SheetLineLabels, 6> total_labels;

  // The end-of-game dialog.
  TextAroundNumber final_score;  // around the total, as FormatScore writes it
  PlacedText score_reached;
  PlacedText play_again;
  PlacedText yes_button;
  PlacedText no_button;
};

extern const ProgramTexts kDutchTexts;
extern const ProgramTexts kEnglishTexts;

}  // namespace kwibo
