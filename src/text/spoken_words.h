// SpokenWords: what a language says of its screens beside what they draw.
#pragma once

#include <array>
#include <string_view>

namespace kwibo {

// What the program says of its screens beside what it draws, for a player who
// hears them (speech) or reads them with a screen reader (the page): the
// screens' names, the names of the targets that carry no text of their own,
// and the words of a target's state. Code page 437 like every other text,
// written out in UTF-8 for a speech server or a page. What a screen draws it
// says in its drawn words, from the language's other texts.
struct SpokenWords {
  // The screens' names.
  std::string_view main_menu;
  std::string_view help;
  std::string_view info;
  std::string_view game;
  std::string_view dialog;

  // The help viewer's arrows, and the info screen's one target, anywhere.
  std::string_view previous_page;
  std::string_view next_page;
  std::string_view back_to_menu;

  // A die: "dobbelsteen 3: vier, vast"; one released: "..., los".
  std::string_view die;
  std::array<std::string_view, 6> faces;  // the values 1 to 6
  std::string_view kept;
  std::string_view released;

  // A row of the sheet: free, its name and its rule ("Full-House: 25 punten");
  // scored, its name and its points ("Full-House: ingevuld, 25").
  std::array<std::string_view, 13> row_rules;
  std::string_view scored;
  std::string_view point;   // after the number 1
  std::string_view points;  // after any other number
};

}  // namespace kwibo
