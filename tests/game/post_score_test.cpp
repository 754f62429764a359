/*
 * Checks scoring and the start of the next turn by calling PostScore and StartNextTurn directly,
 * without clicks. PostingTable opens a game and marks one throw as made; a test may then set sums
 * in the state, posts points to a row, and reads the sheet back through Shows and Empty. PostScore
 * takes the points first and the row second. Upper totals stay empty, not 0, while only lower rows
 * have been posted.
 */
#include "game/post_score.h"

#include <gtest/gtest.h>

#include "dice/die_face.h"
#include "game/format_score.h"
#include "game/internal_fault.h"
#include "game/new_game.h"
#include "game/next_turn.h"
#include "game/turn_display.h"
#include "game_table.h"

namespace kwibo::testing {
namespace {

// Each place is two pixels below the grid line that opens its row: 178 + 2 = 180 for the upper
// sum, 376 + 2 = 378 for the lower.
constexpr int kUpperSumY = 180, kBonusY = 198, kUpperTotalY = 216;
constexpr int kLowerSumY = 378, kSecondUpperTotalY = 396, kGrandTotalY = 414;

// A game screen just opened, with a throw made, as a scoring click finds it.
struct PostingTable : GameTable {
  // The base part is built first, so context is ready for NewGame. The throw count is set
  // afterwards, since a new game starts at 0.
  PostingTable() {
    NewGame(context);
    state.ThrowCount = 1;
  }
  ::testing::AssertionResult Shows(int value, int y) const {
    return ShowsText(screen(), glyphs, FormatScore(value), 300, y, 1, 1, vga::kYellow);
  }
  // Whether nothing is written at a place of the score column.
  bool Empty(int y) const {
    for (int py = y; py <= y + 16; ++py) {
      for (int px = 300; px <= 337; ++px) {
        if (screen().At(px, py) == vga::kYellow) return false;
      }
    }
    return true;
  }
};

TEST(PostScore, WritesEachRowAtItsPlace) {
  // Rows 4 to 6 sit two pixels above their labels; the other rows on theirs.
  const int places[] = {72, 90, 108, 126, 144, 162, 252, 270, 288, 306, 324, 342, 360};
  // A new table for each row keeps a number left by an earlier row from passing the check.
  for (int row = 1; row <= 13; ++row) {
    PostingTable table;
    PostScore(table.context, 25, row);
    EXPECT_TRUE(table.Shows(25, places[row - 1])) << "row " << row;
  }
}

TEST(PostScore, RedrawsTheTotalsEachPostingChanges) {
  PostingTable table;
  // 3 + 9 = 12 earns no bonus, so the upper total equals the upper sum, and with no lower row
  // posted the grand total is 12 as well.
  PostScore(table.context, 3, 1);
  PostScore(table.context, 9, 3);
  // The boxes wipe the old totals: "   3" became "  12".
  EXPECT_TRUE(table.Shows(12, kUpperSumY));
  EXPECT_TRUE(table.Empty(kBonusY));
  EXPECT_TRUE(table.Shows(12, kUpperTotalY));
  EXPECT_TRUE(table.Shows(12, kSecondUpperTotalY));
  EXPECT_TRUE(table.Empty(kLowerSumY));
  EXPECT_TRUE(table.Shows(12, kGrandTotalY));

  PostScore(table.context, 25, 9);
  EXPECT_TRUE(table.Shows(25, kLowerSumY));
  EXPECT_TRUE(table.Shows(37, kGrandTotalY));
  EXPECT_TRUE(table.Shows(12, kUpperSumY));
  EXPECT_EQ(std::tuple(table.state.UpperSum, table.state.UpperTotal, table.state.LowerSum,
                       table.state.GrandTotal),
            std::tuple(12, 12, 25, 37));
}

TEST(PostScore, LowerRowsAloneLeaveTheUpperPlacesEmpty) {
  PostingTable table;
  PostScore(table.context, 0, 10);
  EXPECT_TRUE(table.Shows(0, 306)) << "a 0 is written as such";
  EXPECT_TRUE(table.Shows(0, kLowerSumY));
  EXPECT_TRUE(table.Shows(0, kGrandTotalY));
  for (const int y : {kUpperSumY, kBonusY, kUpperTotalY, kSecondUpperTotalY}) {
    EXPECT_TRUE(table.Empty(y)) << y;
  }
}

TEST(PostScore, TheBonusComesAbove62) {
  // Posting 12 gives 50 + 12 = 62, one short of the bonus, or 51 + 12 = 63, which earns 35 and
  // makes 98.
  const struct {
    int upper_before;
    bool bonus;
    int upper_total;
  } cases[] = {{50, false, 62}, {51, true, 98}};
  for (const auto& c : cases) {
    PostingTable table;
    // Only the two sums are set, not GrandTotal, so the result must be worked out from them: 100 +
    // 62 = 162 or 100 + 98 = 198.
    table.state.UpperSum = c.upper_before;
    table.state.LowerSum = 100;
    PostScore(table.context, 12, 6);
    EXPECT_EQ(table.state.UpperTotal, c.upper_total);
    EXPECT_EQ(table.state.GrandTotal, 100 + c.upper_total);
    EXPECT_TRUE(table.Shows(c.upper_before + 12, kUpperSumY));
    if (c.bonus) {
      EXPECT_TRUE(table.Shows(35, kBonusY));
    } else {
      EXPECT_TRUE(table.Empty(kBonusY));
    }
    EXPECT_TRUE(table.Shows(c.upper_total, kUpperTotalY));
    EXPECT_TRUE(table.Shows(c.upper_total, kSecondUpperTotalY));
    EXPECT_TRUE(table.Shows(100 + c.upper_total, kGrandTotalY));
  }
}

TEST(StartNextTurn, AfterAPostingReleasesEveryDieAndAsksForAThrow) {
  PostingTable table;
  // The second throw of a turn, dice 2 and 4 held.
  for (int die = 1; die <= 5; ++die) DrawDie(table.context.screen, die, DieX(die), kDieY);
  for (const int die : {2, 4}) {
    table.context.screen.Box(DieX(die), kDieY, DieX(die) + 26, kDieY + 26, vga::kRed);
  }
  ShowThrowNumber(table.context.screen, table.glyphs, 2, kDutchTexts);
  table.state.HoldMask = "10101";
  table.state.ThrowCount = 2;

  PostScore(table.context, 25, 9);
  StartNextTurn(table.context);
  EXPECT_EQ(table.state.HoldMask, "11111");
  EXPECT_EQ(table.state.ThrowCount, 0);
  // The dice were drawn as 1 to 5, so a 6 proves that each was drawn anew, and the blue corner
  // that the red marks on 2 and 4 are gone.
  for (int die = 1; die <= 5; ++die) {
    EXPECT_EQ(ReadDie(table.screen(), DieX(die), kDieY), 6) << die;
    EXPECT_EQ(table.screen().At(DieX(die), kDieY), vga::kBlue) << die;
  }
  // "2e GOOI" is gone from the status box; only the request for a throw is left.
  EXPECT_TRUE(
      ShowsText(table.screen(), table.glyphs, "DOE EEN WORP", 410, 180, 2, 2, vga::kYellow));
  // At scale 2 the request takes 32 rows from 180, so it ends above 215; the larger throw number
  // reached into these rows.
  for (int y = 215; y <= 269; ++y) {
    for (int x = 401; x <= 629; ++x) ASSERT_EQ(table.screen().At(x, y), vga::kLightGrey);
  }
  EXPECT_TRUE(table.driver().cursor_visible());
  EXPECT_EQ(table.screen().colour(), vga::kYellow);
}

TEST(PostScore, ARowOffTheSheetIsAnInternalFault) {
  for (const int row : {0, 14, -1}) {
    PostingTable table;
    const auto drawn = table.screen().generation();
    // Stays empty when nothing is thrown, which fails the comparison below as well.
    std::optional<std::string> fault;
    try {
      PostScore(table.context, 5, row);
    } catch (const InternalFault& error) {
      fault = error.what();
    }
    EXPECT_EQ(fault, "CASE ELSE expected") << row;
    EXPECT_EQ(table.screen().generation(), drawn) << "nothing is drawn for row " << row;
    EXPECT_EQ(table.state.GrandTotal, 0);
  }
}

}  // namespace
}  // namespace kwibo::testing
