// Every text of every language's table, drawn with the program's own font
// where its screen draws it, stays inside its button, box, column or page and
// on the screen, and keeps clear of the other texts and the dice beside it;
// and every translated text stands where the Dutch one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/help_pages.h"
#include "app/help_viewer.h"
#include "app/info_screen.h"
#include "app/languages.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "game/end_of_game.h"
#include "game/format_score.h"
#include "game/game_layout.h"
#include "game/score_sheet_layout.h"
#include "platform/pc/screen_frame.h"
#include "support/language_params.h"
#include "support/text_cells.h"
#include "text/draw_button.h"
#include "text/load_font.h"

namespace kwibo::testing {
namespace {

constexpr Colour kBackground = vga::kLightGrey;
constexpr Colour kInk = vga::kBlack;

// Where a translated text stands against the Dutch one, besides on its line.
enum class Stand {
  kFromStart,       // where it starts
  kToEnd,           // where it ends
  kCentred,         // centred in the area its ink stays inside
  kCentredOnDutch,  // centred on the Dutch text
};

// A text, the area its ink must stay inside, where a translation of it
// stands, and its own copy when the text is put together from parts (a number
// in a sentence).
struct Fitted {
  std::string name;
  PlacedText text;
  Rect inside;
  Stand stand = Stand::kFromStart;
  std::shared_ptr<const std::string> storage = nullptr;
};

// The pixels a text inks, drawn alone.
struct Ink {
  std::vector<Point> pixels;
  Rect bounds{Screen::kWidth, Screen::kHeight, -1, -1};
};

class InkMeter {
 public:
  InkMeter() { LoadFont(kFontFileName, glyphs_); }

  Ink Of(const PlacedText& text) {
    screen_->FilledBox(0, 0, Screen::kWidth, Screen::kHeight, kBackground);
    screen_->SetColour(kInk);
    DrawPlacedText(*screen_, glyphs_, text);
    Ink ink;
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        if (screen_->At(x, y) != kInk) continue;
        ink.pixels.push_back({x, y});
        ink.bounds = {std::min(ink.bounds.x1, x), std::min(ink.bounds.y1, y),
                      std::max(ink.bounds.x2, x), std::max(ink.bounds.y2, y)};
      }
    }
    return ink;
  }

 private:
  GlyphTable glyphs_{};
  std::unique_ptr<Screen> screen_ = std::make_unique<Screen>();
};

// A button's label inks none of its outline (the help viewer's next-page
// arrow comes right up to it).
Rect InsideButton(const Rect& button) {
  return InsideOutline(button);
}

// The sheet's cell of a label: between the column lines around its pen
// position and the grid lines above and below its middle.
Rect SheetCell(const PlacedText& label) {
  std::vector<int> rows(kExtraLines.begin(), kExtraLines.end());
  for (int k = 0; k < kGridLines; ++k) rows.push_back(kSheet.y1 + kGridStep * k);
  const int middle = label.at.y + 8;
  int top = kSheet.y1, bottom = kSheet.y2, left = kSheet.x1, right = kSheet.x2;
  for (const int y : rows) {
    if (y < middle) top = std::max(top, y);
    if (y > middle) bottom = std::min(bottom, y);
  }
  for (const int x : kColumnLines) {
    if (x <= label.at.x) left = std::max(left, x);
    if (x > label.at.x) right = std::min(right, x);
  }
  return {left + 1, top + 1, right - 1, bottom - 1};
}

Fitted WithNumber(std::string name, const TextAroundNumber& around, const std::string& number,
                  Rect inside) {
  auto storage = std::make_shared<const std::string>(around.With(number));
  return {std::move(name),
          {*storage, around.at, around.spacing, around.scale},
          inside,
          Stand::kCentred,
          storage};
}

// The texts one screen shows at the same time, and what else it draws there.
struct ScreenTexts {
  std::string name;
  std::vector<Fitted> texts;
  std::vector<Rect> obstacles;
};

constexpr Rect kPlayArea{0, kPlayAreaTop, Screen::kWidth - 1, kPlayAreaBottom};
constexpr Rect kPageArea{kHelpPageLeft, kHelpPageTop, kHelpPageRight - 1, kHelpPageBottom};

std::vector<ScreenTexts> ScreensOf(const ProgramTexts& texts) {
  std::vector<ScreenTexts> screens;
  screens.push_back({"bottom bar",
                     {{"credit line",
                       texts.credit_line,
                       {0, kBottomBarTop, Screen::kWidth - 1, 479},
                       Stand::kCentredOnDutch}},
                     {}});

  ScreenTexts menu{"main menu", {}, {}};
  for (std::size_t i = 0; i < kMenuButtonAreas.size(); ++i) {
    menu.texts.push_back({"menu button " + std::to_string(i + 1), texts.menu_buttons[i],
                          InsideButton(kMenuButtonAreas[i]), Stand::kCentred});
  }
  screens.push_back(menu);

  for (int page = 1; page <= kHelpPageCount; ++page) {
    ScreenTexts help{
        "help page " + std::to_string(page),
        {{"previous page", kPreviousPageLabel, InsideButton(kPreviousPageArea)},
         {"next page", kNextPageLabel, InsideButton(kNextPageArea)},
         {"menu button", texts.help_menu_button, InsideButton(kMenuButtonArea), Stand::kCentred}},
        {}};
    const auto& lines = texts.help_pages[static_cast<std::size_t>(page - 1)];
    // The page's number, the first line, stands at its top right.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      help.texts.push_back({"line " + std::to_string(i + 1), lines[i].text, kPageArea,
                            i == 0 ? Stand::kToEnd : Stand::kFromStart});
    }
    for (const ExampleThrow& example : ExampleThrowsOfPage(page)) {
      const int dice = static_cast<int>(example.dice.size());
      help.obstacles.push_back({example.first_die.x, example.first_die.y,
                                example.first_die.x + kExampleDiceStep * (dice - 1) + 26,
                                example.first_die.y + 26});
    }
    screens.push_back(help);
  }

  screens.push_back({"info screen",
                     {{"maker's name", kMakerName, kPlayArea},
                      {"country", texts.info_country, kPlayArea},
                      {"programmer", texts.info_programmer, kPlayArea},
                      {"contact", texts.info_contact, kPlayArea},
                      {"click to return", texts.info_click, kPlayArea, Stand::kCentredOnDutch}},
                     {kDiceStrip}});

  // The status box shows either the request for a throw or the throw's number.
  ScreenTexts game{
      "game screen",
      {{"throw button", texts.throw_button, InsideButton(kThrowButton), Stand::kCentred},
       {"stop button", texts.stop_button, InsideButton(kStopButton), Stand::kCentred},
       {"asking for a throw", texts.ask_for_throw, kStatusBox, Stand::kCentred}},
      {}};
  const auto add_labels = [&game](const std::string& what, const SheetLineLabels& labels) {
    game.texts.push_back({what + ", name", labels.left, SheetCell(labels.left)});
    if (!labels.right.text.empty()) {
      game.texts.push_back({what + ", rule", labels.right, SheetCell(labels.right)});
    }
  };
  for (std::size_t i = 0; i < texts.row_labels.size(); ++i) {
    add_labels("row " + std::to_string(i + 1), texts.row_labels[i]);
  }
  for (std::size_t i = 0; i < texts.total_labels.size(); ++i) {
    add_labels("total " + std::to_string(i + 1), texts.total_labels[i]);
  }
  screens.push_back(game);
  for (const char* digit : {"1", "2", "3"}) {
    screens.push_back({std::string("throw ") + digit,
                       {WithNumber("throw number", texts.throw_number, digit, kStatusBox)},
                       {}});
  }

  // The widest total the sheet can reach and the narrowest.
  for (const int total : {0, 375}) {
    screens.push_back(
        {"dialog with " + std::to_string(total) + " points",
         {WithNumber("score", texts.final_score, FormatScore(total), InsideOutline(kDialog)),
          {"score reached", texts.score_reached, InsideOutline(kDialog), Stand::kCentred},
          {"play again", texts.play_again, InsideOutline(kDialog), Stand::kCentred},
          {"yes button", texts.yes_button, InsideButton(kYesButton), Stand::kCentred},
          {"no button", texts.no_button, InsideButton(kNoButton), Stand::kCentred}},
         {}});
  }
  return screens;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
         inner.y2 <= outer.y2;
}

// Whether some pixel of one lies on or right beside (diagonals too) a pixel of the other.
bool Touch(const Ink& a, const Ink& b) {
  const Rect near{b.bounds.x1 - 1, b.bounds.y1 - 1, b.bounds.x2 + 1, b.bounds.y2 + 1};
  for (const Point& p : a.pixels) {
    if (!near.Contains(p)) continue;
    for (const Point& q : b.pixels) {
      if (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1) return true;
    }
  }
  return false;
}

bool TouchesArea(const Ink& ink, const Rect& area) {
  const Rect near{area.x1 - 1, area.y1 - 1, area.x2 + 1, area.y2 + 1};
  return std::any_of(ink.pixels.begin(), ink.pixels.end(),
                     [&near](const Point& p) { return near.Contains(p); });
}

std::string Describe(const Rect& area) {
  return "(" + std::to_string(area.x1) + "," + std::to_string(area.y1) + ")-(" +
         std::to_string(area.x2) + "," + std::to_string(area.y2) + ")";
}

class TextFit : public ::testing::TestWithParam<const Language*> {};

TEST_P(TextFit, EveryTextStaysInItsPlaceAndClearOfItsNeighbours) {
  InkMeter meter;
  const Rect whole_screen{0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  for (const ScreenTexts& screen : ScreensOf(GetParam()->texts)) {
    std::vector<Ink> inks;
    std::vector<std::string> names;
    for (const Fitted& fitted : screen.texts) {
      // A translation may need a help line less than the Dutch page.
      if (fitted.text.text.empty() && fitted.name.starts_with("line ")) continue;
      const std::string where =
          screen.name + ", " + fitted.name + " \"" + std::string(fitted.text.text) + "\"";
      Ink ink = meter.Of(fitted.text);
      EXPECT_FALSE(ink.pixels.empty()) << where << " draws nothing";
      // The screen clips what runs off it: the cells must all be on it.
      EXPECT_TRUE(Within(TextCells(fitted.text), whole_screen))
          << where << " runs off the screen: " << Describe(TextCells(fitted.text));
      EXPECT_TRUE(Within(ink.bounds, fitted.inside))
          << where << " inks " << Describe(ink.bounds) << ", outside " << Describe(fitted.inside);
      for (const Rect& obstacle : screen.obstacles) {
        EXPECT_FALSE(TouchesArea(ink, obstacle)) << where << " touches " << Describe(obstacle);
      }
      for (std::size_t other = 0; other < inks.size(); ++other) {
        EXPECT_FALSE(Touch(ink, inks[other])) << where << " touches " << names[other];
      }
      inks.push_back(std::move(ink));
      names.push_back(fitted.name + " \"" + std::string(fitted.text.text) + "\"");
    }
  }
}

// Twice the middle column of the text's cells, or of the area.
int DoubleCentre(const Rect& area) {
  return area.x1 + area.x2;
}

// On the Dutch text's line and scale, no wider spaced, and from its start, to
// its end or on its centre (a pixel off it at most) as its screen has it; a
// text that reads as the Dutch one exactly in its place.
class TranslationPlaces : public ::testing::TestWithParam<const Language*> {};

TEST_P(TranslationPlaces, EveryTextStandsWhereTheDutchOneDoes) {
  const std::vector<ScreenTexts> dutch_screens = ScreensOf(DefaultLanguage().texts);
  const std::vector<ScreenTexts> screens = ScreensOf(GetParam()->texts);
  ASSERT_EQ(screens.size(), dutch_screens.size());
  for (std::size_t s = 0; s < screens.size(); ++s) {
    std::map<std::string, const Fitted*> dutch_texts;
    for (const Fitted& dutch : dutch_screens[s].texts) dutch_texts[dutch.name] = &dutch;
    for (const Fitted& fitted : screens[s].texts) {
      const auto found = dutch_texts.find(fitted.name);
      if (found == dutch_texts.end()) continue;  // a text of the translation's own
      const Fitted& dutch = *found->second;
      dutch_texts.erase(found);
      const PlacedText& text = fitted.text;
      const std::string where = screens[s].name + ", " + fitted.name + " \"" +
                                std::string(text.text) + "\" at (" + std::to_string(text.at.x) +
                                "," + std::to_string(text.at.y) + ")";
      EXPECT_EQ(text.at.y, dutch.text.at.y) << where;
      EXPECT_EQ(text.scale, dutch.text.scale) << where;
      if (text.text == dutch.text.text) {
        EXPECT_EQ(text.at.x, dutch.text.at.x) << where;
        EXPECT_EQ(text.spacing, dutch.text.spacing) << where;
        continue;
      }
      if (text.text.empty()) continue;
      EXPECT_LE(text.spacing, dutch.text.spacing) << where;
      EXPECT_GE(text.spacing, 0) << where;
      const Rect cells = TextCells(text), dutch_cells = TextCells(dutch.text);
      switch (dutch.stand) {
        case Stand::kFromStart:
          EXPECT_EQ(text.at.x, dutch.text.at.x) << where;
          break;
        case Stand::kToEnd:
          EXPECT_EQ(cells.x2, dutch_cells.x2) << where;
          break;
        case Stand::kCentred:
          EXPECT_LE(std::abs(DoubleCentre(cells) - DoubleCentre(fitted.inside)), 2)
              << where << " is off the centre of " << Describe(fitted.inside);
          break;
        case Stand::kCentredOnDutch:
          EXPECT_LE(std::abs(DoubleCentre(cells) - DoubleCentre(dutch_cells)), 2)
              << where << " is off the centre of the Dutch " << Describe(dutch_cells);
          break;
      }
    }
    for (const auto& [name, dutch] : dutch_texts) {
      ADD_FAILURE() << screens[s].name << ": no text in the place of the Dutch " << name << " \""
                    << std::string(dutch->text.text) << "\"";
    }
  }
}

// Text mode has 80 columns; a longer line would wrap.
TEST_P(TextFit, TextModeLinesFitOneLineOfTheConsole) {
  const ProgramTexts& texts = GetParam()->texts;
  for (const std::string_view line : {texts.no_mouse, texts.farewell}) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 80U) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(EveryLanguage()),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslationPlaces,
                         ::testing::ValuesIn(EveryTranslation()), LanguageName);

}  // namespace
}  // namespace kwibo::testing
