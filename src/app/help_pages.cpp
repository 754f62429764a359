// The four help pages, drawn from the language's lines, with their example throws.
#include "app/help_pages.h"

#include <array>
#include <span>

#include "dice/die_face.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

// An example's dice rise this far above the line that introduces the example
// ("Voorbeeld:"), so that they straddle it.
constexpr int kDiceRise = 6;

constexpr ExampleThrow Example(std::array<int, 5> dice, int first_x, int example_line_y) {
  return {dice, {first_x, example_line_y - kDiceRise}};
}

constexpr ExampleThrow kPage2Dice[] = {
    Example({3, 5, 3, 6, 3}, 120, 290),
    // Three of a kind, then four of a kind beside it.
    Example({1, 1, 3, 6, 1}, 120, 386),
    Example({6, 2, 6, 6, 6}, 420, 386),
};
constexpr ExampleThrow kPage3Dice[] = {
    Example({5, 5, 1, 1, 5}, 120, 114),
    Example({2, 4, 3, 5, 2}, 120, 242),
    Example({1, 2, 5, 4, 3}, 120, 370),
};
constexpr ExampleThrow kPage4Dice[] = {
    Example({4, 4, 4, 4, 4}, 120, 114),
    Example({6, 4, 2, 1, 2}, 120, 242),
};

// The page's lines in order, each after its colour, then its example throws,
// the dice left to right. No die covers a line, and a die keeps the colour
// in force.
void DrawPage(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts, int page) {
  for (const HelpLine& line : texts.help_pages[static_cast<std::size_t>(page - 1)]) {
    if (line.colour) screen.SetColour(*line.colour);
    DrawPlacedText(screen, glyphs, line.text);
  }
  for (const ExampleThrow& example : ExampleThrowsOfPage(page)) {
    for (std::size_t i = 0; i < example.dice.size(); ++i) {
      DrawDie(screen, example.dice[i], example.first_die.x + kExampleDiceStep * static_cast<int>(i),
              example.first_die.y);
    }
  }
}

}  // namespace

std::span<const ExampleThrow> ExampleThrowsOfPage(int page) {
  switch (page) {
    case 2:
      return kPage2Dice;
    case 3:
      return kPage3Dice;
    case 4:
      return kPage4Dice;
    default:
      return {};
  }
}

void DrawHelpPage1(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  DrawPage(screen, glyphs, texts, 1);
}
void DrawHelpPage2(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  DrawPage(screen, glyphs, texts, 2);
}
void DrawHelpPage3(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  DrawPage(screen, glyphs, texts, 3);
}
void DrawHelpPage4(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  DrawPage(screen, glyphs, texts, 4);
}

void DrawHelpPage(Screen& screen, const GlyphTable& glyphs, int page, const ProgramTexts& texts) {
  switch (page) {
    case 1:
      DrawHelpPage1(screen, glyphs, texts);
      break;
    case 2:
      DrawHelpPage2(screen, glyphs, texts);
      break;
    case 3:
      DrawHelpPage3(screen, glyphs, texts);
      break;
    case 4:
      DrawHelpPage4(screen, glyphs, texts);
      break;
    default:
      break;
  }
}

}  // namespace kwibo
