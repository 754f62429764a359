/*
 * Runs the closing dialog on the in-memory machine and checks what it draws, which clicks it
 * accepts and how it leaves the mouse. DialogTable prepares a full sheet with a chosen total;
 * clicks are queued on it first, then Open runs the dialog over them. An empty exit afterwards
 * means the script ran out while the dialog was still waiting, which is how the tests get to see
 * it open.
 */
#include "game/end_of_game.h"

#include <gtest/gtest.h>

#include "game/new_game.h"
#include "game_table.h"

namespace kwibo::testing {
namespace {

// A full sheet, the dialog about to open over it.
struct DialogTable : GameTable {
  // NewGame has to come first: it resets UsedRows to zeros, so a full sheet set before it would be
  // lost.
  explicit DialogTable(int grand_total) {
    NewGame(context);
    state.UsedRows = "1111111111111";
    state.GrandTotal = grand_total;
  }
  void Open() {
    try {
      exit = RunEndOfGameDialog(context);
    } catch (const ScriptExhausted&) {
      exit.reset();
    }
  }
};

TEST(SheetFull, OnlyWhenEveryRowIsScored) {
  EXPECT_TRUE(SheetFull("1111111111111"));
  // One free row at either end keeps the sheet open, so the first and the last character both have
  // to be looked at.
  EXPECT_FALSE(SheetFull("1111111111110"));
  EXPECT_FALSE(SheetFull("0111111111111"));
  EXPECT_FALSE(SheetFull("0000000000000"));
}

// The outline itself does not count: with edges at x 230 and 310, 231 and 309 pick a new game
// while 230 and 310 pick nothing. (320, 220), where the cursor starts, picks nothing either.
TEST(DialogChoice, OnlyTheInsidesOfTheButtonsCount) {
  const struct {
    int x, y;
    std::optional<GameExit> choice;
  } cases[] = {
      {231, 236, GameExit::kNewGame},  {309, 274, GameExit::kNewGame},  {230, 250, std::nullopt},
      {310, 250, std::nullopt},        {270, 235, std::nullopt},        {270, 275, std::nullopt},
      {331, 236, GameExit::kMainMenu}, {409, 274, GameExit::kMainMenu}, {330, 250, std::nullopt},
      {410, 250, std::nullopt},        {320, 255, std::nullopt},        {320, 220, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialogChoice({c.x, c.y}), c.choice) << c.x << "," << c.y;
  }
}

TEST(EndOfGameDialog, ShowsTheTotalAndWaitsWithTheCursorInsideIt) {
  const struct {
    int total;
    const char* line;
  } cases[] = {{187, "U HEEFT 187 PUNTEN"}, {87, "U HEEFT  87 PUNTEN"}, {7, "U HEEFT   7 PUNTEN"}};
  for (const auto& c : cases) {
    DialogTable table(c.total);
    table.Open();
    ASSERT_FALSE(table.exit.has_value());
    const Screen& screen = table.screen();
    // The total takes four characters, so 87 leaves two blanks after HEEFT and 7 leaves three.
    EXPECT_TRUE(ShowsText(screen, table.glyphs, c.line, 240, 165, 1, 1, vga::kYellow));
    EXPECT_TRUE(ShowsText(screen, table.glyphs, "!! GEHAALD !!", 260, 181, 1, 1, vga::kYellow));
    EXPECT_TRUE(
        ShowsText(screen, table.glyphs, "WILT U NOG EEN KEER ?", 225, 214, 1, 1, vga::kWhite));
    EXPECT_EQ(screen.At(220, 155), vga::kLightRed);
    EXPECT_EQ(screen.At(420, 280), vga::kLightRed);
    EXPECT_EQ(screen.At(221, 156), vga::kDarkGrey);
    EXPECT_EQ(screen.At(219, 156), vga::kCyan) << "the sheet around it stays";
    for (const auto& [x, label_x] : {std::pair{230, 253}, {330, 346}}) {
      EXPECT_EQ(screen.At(x, 235), vga::kYellow);
      EXPECT_EQ(screen.At(x + 1, 236), vga::kRed);
      // The corner font inks one pixel right of the pen, so this point lies in the left column of
      // the label's first letter.
      EXPECT_EQ(screen.At(label_x + 1, 243), vga::kBlack);
    }
    const ScriptedMouseDriver& mouse = table.driver();
    EXPECT_TRUE(mouse.cursor_visible());
    EXPECT_EQ(std::pair(mouse.x(), mouse.y()), std::pair(320, 220));
    EXPECT_EQ(std::tuple(mouse.min_x(), mouse.min_y(), mouse.max_x(), mouse.max_y()),
              std::tuple(220, 155, 420, 280));
  }
}

TEST(EndOfGameDialog, IgnoresEverythingButTheButtons) {
  DialogTable opened(100);
  opened.Open();
  DialogTable clicked(100);
  // The outlines, the space between, and far outside: kept inside the dialog.
  for (const auto& [x, y] : {std::pair{230, 250}, {310, 275}, {320, 250}, {600, 450}, {5, 5}}) {
    clicked.Click(x, y);
  }
  clicked.Open();
  EXPECT_FALSE(clicked.exit.has_value());
  EXPECT_EQ(clicked.screen().generation(), opened.screen().generation());
  // The last click, (5, 5), is pulled to the nearest point of the cursor range, the top left
  // corner of the dialog.
  EXPECT_EQ(std::pair(clicked.driver().x(), clicked.driver().y()), std::pair(220, 155));
}

TEST(EndOfGameDialog, JaPlaysAgainAndNeeGoesToTheMenuBothWithTheFullRange) {
  const struct {
    int x, y;
    GameExit exit;
  } cases[] = {{270, 255, GameExit::kNewGame}, {370, 255, GameExit::kMainMenu}};
  for (const auto& c : cases) {
    DialogTable table(100);
    table.Click(c.x, c.y);
    table.Open();
    EXPECT_EQ(table.exit, c.exit);
    const ScriptedMouseDriver& mouse = table.driver();
    // A new game hides the cursor itself as it redraws; the menu is entered with it hidden.
    EXPECT_EQ(mouse.cursor_visible(), c.exit == GameExit::kNewGame);
    EXPECT_EQ(std::tuple(mouse.min_x(), mouse.min_y(), mouse.max_x(), mouse.max_y()),
              std::tuple(0, 0, 640, 480));
    EXPECT_EQ(table.screen().colour(), vga::kBlack);
    // The dialog leaves the sheet full; NewGame is what clears it.
    EXPECT_EQ(table.state.UsedRows, "1111111111111");
  }
}

}  // namespace
}  // namespace kwibo::testing
