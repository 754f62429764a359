// A language's texts: placed, as the screens draw them (ProgramTexts), or its words alone.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pc/screen.h"
#include "text/draw_text.h"
#include "text/glyph_table.h"
#include "text/spoken_words.h"

namespace kwibo {

// Every text a player meets, in one language: the screens draw from the table
// of the language chosen, the same way for every language. Texts are code
// page 437 bytes for the program's own font, also those that the page and the
// desktop show, which are written out in Unicode for them. What reads the same
// in every language (the title, the version, the maker's name, the help
// viewer's arrows) stays with the screen that draws it.

// One line of a help page; a colour is set before it, none keeps the one in force.
struct HelpLine {
  std::optional<Colour> colour;
  PlacedText text;
};

// The labels of one line of the score sheet; the right one may be empty.
template <typename Text>
struct SheetLabels {
  Text left;
  Text right;
};
using SheetLineLabels = SheetLabels<PlacedText>;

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

// The words of the browser page around the game.
struct PageWords {
  std::string_view full_screen;       // the button that gives the picture the whole screen
  std::string_view play_again;        // the button below the farewell
  std::string_view turn_device;       // the hint to a phone held upright
  std::string_view languages;         // what the group of language buttons is, for a screen reader
  std::string_view in_this_language;  // the title of this language's own button
  std::string_view description;       // the page's summary, for search engines and link previews
  std::string_view picture;           // the name of the game's picture, for a screen reader
};

// How a language offers to play in one of the languages, in the desktop's menu.
struct PlayInWords {
  std::string_view code;
  std::string_view words;
};

// The words of the game's desktop entry.
struct DesktopWords {
  std::string_view generic_name;
  std::string_view comment;
  std::string_view keywords;  // each followed by ';'
  // The entry's actions, by the code of the language they start the game in.
  std::span<const PlayInWords> play_in;
  // The entry's action that starts the game with speech.
  std::string_view play_with_speech;
};

// A language's texts, in either of two forms: placed, as the screens draw
// them (ProgramTexts), or as a translation writes them, with the words alone
// (Translation, text/translation.h).
template <typename Text, typename AroundNumber, typename HelpPage>
struct LanguageTexts {
  // Start-up and the end, in text mode but for the credit line on the bottom bar.
  Text credit_line;
  std::string_view no_mouse;
  std::string_view farewell;

  // The main menu's buttons, top to bottom: play, help, info, exit.
  std::array<Text, 4> menu_buttons;

  // The help viewer: its menu button and its four pages' lines.
  Text help_menu_button;
  std::array<HelpPage, 4> help_pages;

  // The info screen, below the maker's name.
  Text info_country;
  Text info_programmer;
  Text info_contact;
  Text info_click;

  // The game screen: its buttons, the status box and the sheet.
  Text throw_button;
  Text stop_button;
  Text ask_for_throw;
  AroundNumber throw_number;  // around the throw's number, 1 to 3
  std::array<SheetLabels<Text>, 13> row_labels;
  // The lines of totals, top to bottom: three below the upper rows, then three
  // below the lower rows.
  std::array<SheetLabels<Text>, 6> total_labels;

  // The end-of-game dialog.
  AroundNumber final_score;  // around the total, as FormatScore writes it
  Text score_reached;
  Text play_again;
  Text yes_button;
  Text no_button;

  // Beside the program: the browser page and the desktop entry.
  PageWords page;
  DesktopWords desktop;
  // What the screens say in words besides their drawn texts, to a player who
  // hears them or reads them with a screen reader.
  SpokenWords spoken;
};

using ProgramTexts = LanguageTexts<PlacedText, TextAroundNumber, std::span<const HelpLine>>;

// The original's texts in their places; every other language stands on them.
extern const ProgramTexts kDutchTexts;

}  // namespace kwibo
