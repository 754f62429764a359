// Each translated game, toured through every screen on the in-memory machine
// beside the Dutch game played with the same clicks: each of its screens shows
// the translation's texts in their places and colours, and is the Dutch
// screen everywhere else.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/help_pages.h"
#include "app/help_viewer.h"
#include "app/info_screen.h"
#include "app/languages.h"
#include "app/screen_loop.h"
#include "game/format_score.h"
#include "platform/memory/memory_machine.h"
#include "platform/memory/scripted_mouse_driver.h"
#include "support/click_points.h"
#include "support/language_params.h"
#include "support/text_cells.h"
#include "support/tour_player.h"
#include "text/code_page_437.h"
#include "text/load_font.h"

namespace kwibo::testing {
namespace {

// A translation's buttons stand where the Dutch ones do.
constexpr Point kPlay = click::kSpelen, kHelp = click::kHelp, kInfo = click::kInfo,
                kQuit = click::kEinde;
constexpr Point kNextPage = click::kNextPage, kHelpMenu = click::kMenu;
constexpr Point kThrow = click::kDobbellen, kYes = click::kJa, kNo = click::kNee;

// The program in one language after the clicks, stopped at the next wait for
// a click or at its end.
struct GameRun {
  GameRun(const Language& language, const std::vector<Point>& clicks, bool mouse_present = true)
      : machine(std::make_unique<MemoryMachine>(mouse_present)) {
    for (const Point& click : clicks) machine->mouse().Click(click.x, click.y);
    try {
      status = RunProgram(*machine, kFontFileName, language);
    } catch (const ScriptExhausted&) {
      status.reset();
    }
  }
  const Screen& screen() const { return machine->screen(); }

  std::unique_ptr<MemoryMachine> machine;
  std::optional<int> status;
};

// A text a screen shows, and the colour it is drawn in.
struct Shown {
  PlacedText text;
  Colour colour;
};

// The texts of one language that a screen of the tour shows.
using TextsShown = std::vector<Shown> (*)(const ProgramTexts&);

std::vector<Shown> MenuTexts(const ProgramTexts& texts) {
  std::vector<Shown> shown{{texts.credit_line, vga::kYellow}};
  for (const PlacedText& label : texts.menu_buttons) shown.push_back({label, vga::kBlack});
  return shown;
}

std::vector<Shown> HelpPageTexts(const ProgramTexts& texts, int page) {
  std::vector<Shown> shown{{texts.credit_line, vga::kYellow},
                           {texts.help_menu_button, vga::kBlack}};
  Colour colour = vga::kBlack;
  for (const HelpLine& line : texts.help_pages[static_cast<std::size_t>(page - 1)]) {
    if (line.colour) colour = *line.colour;
    if (!line.text.text.empty()) shown.push_back({line.text, colour});
  }
  return shown;
}

template <int kPage>
std::vector<Shown> HelpPage(const ProgramTexts& texts) {
  return HelpPageTexts(texts, kPage);
}

std::vector<Shown> InfoTexts(const ProgramTexts& texts) {
  return {{texts.credit_line, vga::kYellow},
          {texts.info_country, vga::kBlack},
          {texts.info_programmer, vga::kBlack},
          {texts.info_contact, vga::kBlack},
          {texts.info_click, vga::kYellow}};
}

std::vector<Shown> SheetTexts(const ProgramTexts& texts) {
  std::vector<Shown> shown{{texts.credit_line, vga::kYellow},
                           {texts.throw_button, vga::kBlack},
                           {texts.stop_button, vga::kBlack}};
  const auto add = [&shown](const SheetLineLabels& labels, Colour colour) {
    shown.push_back({labels.left, colour});
    if (!labels.right.text.empty()) shown.push_back({labels.right, colour});
  };
  for (const SheetLineLabels& labels : texts.row_labels) add(labels, vga::kBlack);
  for (const SheetLineLabels& labels : texts.total_labels) add(labels, vga::kRed);
  return shown;
}

std::vector<Shown> AskingForAThrow(const ProgramTexts& texts) {
  std::vector<Shown> shown = SheetTexts(texts);
  shown.push_back({texts.ask_for_throw, vga::kYellow});
  return shown;
}

// Texts put together from parts live here for the length of the test.
std::vector<std::unique_ptr<std::string>> g_joined;

PlacedText Joined(const TextAroundNumber& around, const std::string& number) {
  g_joined.push_back(std::make_unique<std::string>(around.With(number)));
  return {*g_joined.back(), around.at, around.spacing, around.scale};
}

std::vector<Shown> SecondThrow(const ProgramTexts& texts) {
  std::vector<Shown> shown = SheetTexts(texts);
  shown.push_back({Joined(texts.throw_number, "2"), vga::kYellow});
  return shown;
}

// The dialog over the sheet; the score is what the Dutch run's own total reads.
std::vector<Shown> Dialog(const ProgramTexts& texts, int total) {
  return {{texts.credit_line, vga::kYellow},
          {Joined(texts.final_score, FormatScore(total)), vga::kYellow},
          {texts.score_reached, vga::kYellow},
          {texts.play_again, vga::kWhite},
          {texts.yes_button, vga::kBlack},
          {texts.no_button, vga::kBlack}};
}

// Where a text draws, cell by cell, with a pixel around it.
Rect Cells(const PlacedText& text) {
  const Rect cells = TextCells(text);
  return {cells.x1 - 1, cells.y1 - 1, cells.x2 + 1, cells.y2 + 1};
}

// How many of the text's inked pixels the screen does not show in its colour
// (and, when exact, how many pixels of its cells it shows in that colour that
// the text does not ink); -1 when the text inks nothing.
int MissingInk(const Screen& screen, const Shown& text, bool exact = false) {
  static const GlyphTable glyphs = [] {
    GlyphTable loaded;
    LoadFont(kFontFileName, loaded);
    return loaded;
  }();
  auto alone = std::make_unique<Screen>();
  alone->SetColour(vga::kWhite);
  DrawPlacedText(*alone, glyphs, text.text);
  int missing = 0, inked = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (alone->At(x, y) != vga::kWhite) {
        if (exact && Cells(text.text).Contains(x, y) && screen.At(x, y) == text.colour) ++missing;
        continue;
      }
      ++inked;
      if (screen.At(x, y) != text.colour) ++missing;
    }
  }
  return inked == 0 ? -1 : missing;
}

void ExpectTextsShown(const Screen& screen, const std::vector<Shown>& shown,
                      const std::string& stage) {
  for (const Shown& text : shown) {
    EXPECT_EQ(MissingInk(screen, text), 0)
        << stage << ": \"" << text.text.text << "\" is not shown at (" << text.text.at.x << ","
        << text.text.at.y << ")";
  }
}

// The pixels outside every text of either language are the same in both.
int DifferencesBesideTheTexts(const Screen& translated, const Screen& dutch,
                              const std::vector<Shown>& translated_texts,
                              const std::vector<Shown>& dutch_texts) {
  std::vector<Rect> texts;
  for (const auto* list : {&translated_texts, &dutch_texts}) {
    for (const Shown& text : *list) texts.push_back(Cells(text.text));
  }
  int differences = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      bool in_text = false;
      for (const Rect& area : texts) in_text = in_text || area.Contains(x, y);
      if (!in_text && translated.At(x, y) != dutch.At(x, y)) ++differences;
    }
  }
  return differences;
}

template <typename T>
std::vector<T> Concat(std::vector<T> first, const std::vector<T>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A game with a held die between throws, every row scored in turn.
std::vector<Point> WholeGame() {
  std::vector<Point> clicks{kPlay};
  for (int row = 1; row <= 13; ++row) {
    clicks.push_back(kThrow);
    clicks.push_back(DieCentre(2));
    clicks.push_back(kThrow);
    clicks.push_back(RowPoint(row));
  }
  return clicks;
}

class TranslatedGame : public ::testing::TestWithParam<const Language*> {};

TEST_P(TranslatedGame, EveryScreenShowsItsTextsAndIsTheDutchOneBesideThem) {
  const Language& translation = *GetParam();
  const struct {
    const char* stage;
    std::vector<Point> clicks;
    TextsShown texts;
  } stages[] = {
      {"main menu", {}, MenuTexts},
      {"help page 1", {kHelp}, HelpPage<1>},
      {"help page 2", {kHelp, kNextPage}, HelpPage<2>},
      {"help page 3", {kHelp, kNextPage, kNextPage}, HelpPage<3>},
      {"help page 4", {kHelp, kNextPage, kNextPage, kNextPage}, HelpPage<4>},
      {"menu after help", {kHelp, kNextPage, kHelpMenu}, MenuTexts},
      {"info screen", {kInfo}, InfoTexts},
      {"menu after info", {kInfo, kPlay}, MenuTexts},
      {"new game", {kPlay}, AskingForAThrow},
      // Dice 1 and 3 held after the first throw, then thrown again.
      {"second throw", {kPlay, kThrow, DieCentre(1), DieCentre(3), kThrow}, SecondThrow},
      {"two rows scored",
       {kPlay, kThrow, DieCentre(1), kThrow, RowPoint(9), kThrow, RowPoint(2)},
       AskingForAThrow},
      {"next turn", {kPlay, kThrow, RowPoint(13)}, AskingForAThrow},
      {"yes: a new game", Concat(WholeGame(), {kYes}), AskingForAThrow},
      {"no: the menu", Concat(WholeGame(), {kNo}), MenuTexts},
  };
  for (const auto& stage : stages) {
    const GameRun translated(translation, stage.clicks);
    const GameRun dutch(DefaultLanguage(), stage.clicks);
    ASSERT_FALSE(translated.status.has_value()) << stage.stage << ": the translated game ended";
    ASSERT_FALSE(dutch.status.has_value()) << stage.stage << ": the Dutch game ended";
    const std::vector<Shown> translated_texts = stage.texts(translation.texts);
    ExpectTextsShown(translated.screen(), translated_texts, stage.stage);
    EXPECT_EQ(DifferencesBesideTheTexts(translated.screen(), dutch.screen(), translated_texts,
                                        stage.texts(kDutchTexts)),
              0)
        << stage.stage;
    EXPECT_EQ(translated.machine->tones().size(), dutch.machine->tones().size()) << stage.stage;
  }
}

// The total the dialog shows, found by trying every total the sheet can reach.
std::optional<int> TotalShown(const Screen& screen, const ProgramTexts& texts) {
  for (int total = 0; total <= 375; ++total) {
    const Shown score{Joined(texts.final_score, FormatScore(total)), vga::kYellow};
    if (MissingInk(screen, score, true) == 0) {
      return total;
    }
  }
  return std::nullopt;
}

TEST_P(TranslatedGame, TheDialogShowsTheDutchGamesTotal) {
  const ProgramTexts& texts = GetParam()->texts;
  const GameRun translated(*GetParam(), WholeGame());
  const GameRun dutch(DefaultLanguage(), WholeGame());
  ASSERT_FALSE(translated.status.has_value());
  ASSERT_FALSE(dutch.status.has_value());
  const std::optional<int> total = TotalShown(dutch.screen(), kDutchTexts);
  ASSERT_TRUE(total.has_value()) << "the Dutch dialog shows no total";
  EXPECT_EQ(TotalShown(translated.screen(), texts), total);
  const std::vector<Shown> translated_texts = Dialog(texts, *total);
  ExpectTextsShown(translated.screen(), translated_texts, "dialog");
  std::vector<Shown> both_sheets = SheetTexts(texts);
  const std::vector<Shown> dutch_sheet = SheetTexts(kDutchTexts);
  both_sheets.insert(both_sheets.end(), dutch_sheet.begin(), dutch_sheet.end());
  both_sheets.push_back({texts.ask_for_throw, vga::kYellow});
  both_sheets.push_back({kDutchTexts.ask_for_throw, vga::kYellow});
  EXPECT_EQ(DifferencesBesideTheTexts(translated.screen(), dutch.screen(), translated_texts,
                                      Concat(Dialog(kDutchTexts, *total), both_sheets)),
            0);
}

TEST_P(TranslatedGame, TheExitAndTheMissingMouseSayItInTheLanguage) {
  const ProgramTexts& texts = GetParam()->texts;
  const GameRun quit(*GetParam(), {kHelp, kHelpMenu, kQuit});
  EXPECT_EQ(quit.status, 0);
  EXPECT_EQ(quit.machine->printed_lines(),
            (std::vector<std::string>{Utf8FromCp437(texts.farewell), ""}));
  EXPECT_FALSE(quit.machine->graphics_open());
  const GameRun no_mouse(*GetParam(), {}, false);
  EXPECT_EQ(no_mouse.status, 1);
  EXPECT_EQ(no_mouse.machine->printed_lines(),
            (std::vector<std::string>{Utf8FromCp437(texts.no_mouse), ""}));
  EXPECT_NE(texts.farewell, kDutchTexts.farewell);
  EXPECT_NE(texts.no_mouse, kDutchTexts.no_mouse);
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslatedGame, ::testing::ValuesIn(EveryTranslation()),
                         LanguageName);

}  // namespace
}  // namespace kwibo::testing
