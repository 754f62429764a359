/*
 * Checks the game screen from the outside: clicks are queued on a GameTable, Play runs the game
 * until it exits or the script runs out, and then state, pixels, tones and cursor are examined.
 * Play opens a new game, so a test that needs a later moment builds another table and repeats the
 * earlier clicks. The tables share one random seed, so equal scripts give equal dice and drawings.
 * Several tests compare a script with and without extra clicks, using the screens' generation to
 * show that these drew nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_table.h"
#include "support/throw_tones.h"

namespace kwibo::testing {
namespace {

// Collects the black rows of column x from y1 through y2, both included. Comparing the whole set
// catches a surplus line as well as a missing one.
std::set<int> BlackRows(const Screen& screen, int x, int y1, int y2) {
  std::set<int> rows;
  for (int y = y1; y <= y2; ++y) {
    if (screen.At(x, y) == vga::kBlack) rows.insert(y);
  }
  return rows;
}

TEST(NewGame, DrawsTheEmptySheetTheDiceAndTheButtons) {
  GameTable table;
  table.Play();
  ASSERT_FALSE(table.exit.has_value()) << "the game should wait for its first click";
  const Screen& screen = table.screen();

  // The grid along a column of the score column, which holds no label: every
  // 18th row, the doubled lines, and the empty band from 235 to 249.
  std::set<int> lines = {179, 215, 377, 413, 234, 432};
  // Lines stand at 70, 88 and so on to 70 + 18 * 20 = 430. The six already in the set double some
  // of these: 179 lies right under 178, while 234 and 432 lie two below 232 and 430.
  for (int k = 0; k <= 20; ++k) lines.insert(70 + 18 * k);
  EXPECT_EQ(BlackRows(screen, 290, 69, 433), lines);
  for (const int y : {69, 71, 240, 433}) EXPECT_NE(screen.At(290, y), vga::kBlack) << y;
  EXPECT_EQ(screen.At(290, 240), vga::kCyan);
  // The columns across the empty band: 250/252 double the line before the scores.
  std::set<int> columns;
  // The scan starts left of the border at 10 and ends right of the one at 340, so a line drawn
  // outside the sheet would show up too.
  for (int x = 5; x <= 345; ++x) {
    if (screen.At(x, 240) == vga::kBlack) columns.insert(x);
  }
  EXPECT_EQ(columns, (std::set<int>{10, 136, 250, 252, 340}));

  // Where each label starts (the corner font inks (x + 1, y + 1) first).
  const struct {
    // Each entry is the first inked pixel, one right of and one below the label's own position:
    // {14, 73} belongs to a label placed at (13, 72).
    int x, y;
    Colour colour;
  } ink[] = {
      {14, 73, vga::kBlack},   {140, 73, vga::kBlack},  {14, 109, vga::kBlack},
      {14, 129, vga::kBlack},  {140, 129, vga::kBlack}, {14, 147, vga::kBlack},
      {14, 165, vga::kBlack},  {14, 181, vga::kRed},    {14, 199, vga::kRed},
      {140, 199, vga::kRed},   {14, 217, vga::kRed},    {14, 253, vga::kBlack},
      {140, 253, vga::kBlack}, {14, 361, vga::kBlack},  {140, 361, vga::kBlack},
      {14, 379, vga::kRed},    {14, 397, vga::kRed},    {14, 415, vga::kRed},
  };
  for (const auto& [x, y, colour] : ink) {
    EXPECT_EQ(screen.At(x, y), colour) << x << "," << y;
    // Beside the left column of the label above, which may reach down this far.
    EXPECT_EQ(screen.At(x + 1, y - 1), vga::kCyan) << x + 1 << "," << y - 1;
  }
  // Rows 4 to 6 stand four pixels below their line: nothing at 127, where their
  // points will be written.
  for (const int y : {127, 145, 163}) EXPECT_EQ(screen.At(15, y), vga::kCyan) << y;
  // No right label on the plain total lines, and an empty score column.
  EXPECT_EQ(screen.At(140, 181), vga::kCyan);
  for (int y = 71; y <= 431; ++y) {
    for (int x = 253; x <= 339; ++x) ASSERT_NE(screen.At(x, y), vga::kYellow) << x << "," << y;
  }

  // The dice area: a black outline with the play area's grey inside.
  EXPECT_EQ(screen.At(400, 70), vga::kBlack);
  EXPECT_EQ(screen.At(630, 270), vga::kBlack);
  EXPECT_EQ(screen.At(401, 71), vga::kLightGrey);
  for (int die = 1; die <= 5; ++die) {
    EXPECT_EQ(ReadDie(screen, DieX(die), kDieY), 6) << die;
    EXPECT_EQ(screen.At(DieX(die) + 26, kDieY + 26), vga::kBlue) << die;
  }
  EXPECT_TRUE(ShowsText(screen, table.glyphs, "DOE EEN WORP", 410, 180, 2, 2, vga::kYellow));
  // The buttons, with black labels.
  for (const auto& [top, label_x, label_y] : {std::tuple{300, 435, 310}, {380, 455, 390}}) {
    EXPECT_EQ(screen.At(400, top), vga::kYellow);
    EXPECT_EQ(screen.At(630, top + 50), vga::kYellow);
    EXPECT_EQ(screen.At(401, top + 1), vga::kRed);
    EXPECT_EQ(screen.At(label_x + 1, label_y + 1), vga::kBlack);
    EXPECT_EQ(screen.At(631, top + 1), vga::kLightGrey);
  }
  EXPECT_TRUE(table.driver().cursor_visible());
}

TEST(NewGame, ResetsTheStateButTheLastThrowAndTheLastTotal) {
  GameTable table;
  // The dice are kept as raw byte values 1 to 5, not as digits.
  const std::string last_throw("\x01\x02\x03\x04\x05", 5);
  // The fields to be reset get values unlike those of a new game, so one that is missed stands
  // out. The sums agree with each other: 70 + 35 bonus = 105, and 105 + 200 = 305.
  table.state = {last_throw, "01010", "1111111111111", 3, 70, 105, 200, 305};
  table.Play();
  const GameState& state = table.state;
  EXPECT_EQ(state.DiceString, last_throw);
  EXPECT_EQ(state.HoldMask, "11111");
  EXPECT_EQ(state.UsedRows, "0000000000000");
  EXPECT_EQ(std::tuple(state.ThrowCount, state.UpperSum, state.UpperTotal, state.LowerSum),
            std::tuple(0, 0, 0, 0));
  EXPECT_EQ(state.GrandTotal, 305);
}

TEST(TurnFlow, ClicksBeforeTheFirstThrowChangeNothing) {
  GameTable untouched;
  untouched.Play();
  GameTable clicked;
  for (const auto& [x, y] : {std::pair{100, 80}, {300, 259}, {430, 90}, {600, 90}, {20, 450}}) {
    clicked.Click(x, y);
  }
  clicked.Play();
  EXPECT_FALSE(clicked.exit.has_value());
  EXPECT_EQ(clicked.screen().generation(), untouched.screen().generation());
  EXPECT_EQ(clicked.state.UsedRows, "0000000000000");
  EXPECT_EQ(clicked.state.HoldMask, "11111");
  EXPECT_TRUE(clicked.machine.tones().empty());
}

TEST(TurnFlow, AThrowRollsEveryDieFivePassesWithTheCursorShown) {
  GameTable table;
  table.Click(kThrowX, kThrowY);
  table.Play();
  // Each tone records whether the cursor was shown when it sounded, so the cursor is checked
  // during the roll and not just after it.
  const auto& tones = table.machine.tones();
  ASSERT_EQ(tones.size(), std::size_t{kThrowTones});
  for (std::size_t n = 0; n < tones.size(); ++n) {
    EXPECT_EQ(tones[n].frequency_hz, ThrowToneHz(static_cast<int>(n))) << n;
    EXPECT_EQ(tones[n].duration_ticks, kThrowToneTicks) << n;
    EXPECT_TRUE(tones[n].cursor_visible) << n;
  }
  EXPECT_EQ(table.state.ThrowCount, 1);
  ASSERT_EQ(table.state.DiceString.size(), 5u);
  for (int die = 1; die <= 5; ++die) {
    EXPECT_EQ(ReadDie(table.screen(), DieX(die), kDieY),
              table.state.DiceString[static_cast<std::size_t>(die - 1)])
        << die;
  }
  EXPECT_TRUE(ShowsText(table.screen(), table.glyphs, "1e GOOI", 420, 180, 4, 3, vga::kYellow));
  EXPECT_EQ(table.screen().At(411, 181), vga::kLightGrey) << "the old status is cleared";
  EXPECT_TRUE(table.driver().cursor_visible());
}

TEST(TurnFlow, TheButtonsReachToTheRightEdgeOfTheCursorRange) {
  // The box is drawn up to x = 630, yet 635 and 640 must count as well. The last three cases miss
  // by one pixel: left of 400, above 300 and below 350.
  const struct {
    int x, y;
    bool throws;
  } cases[] = {{400, 300, true},  {640, 350, true},  {635, 320, true}, {630, 300, true},
               {399, 320, false}, {500, 299, false}, {500, 351, false}};
  for (const auto& c : cases) {
    GameTable table;
    table.Click(c.x, c.y);
    table.Play();
    EXPECT_EQ(table.state.ThrowCount, c.throws ? 1 : 0) << c.x << "," << c.y;
  }
  for (const auto& [x, y] : {std::pair{400, 380}, {640, 430}, {635, 400}}) {
    GameTable table;
    // A throw comes first so that ThrowCount is 1 and a reset on leaving would be noticed.
    table.Click(kThrowX, kThrowY);
    table.Click(x, y);
    table.Play();
    EXPECT_EQ(table.exit, GameExit::kMainMenu) << x << "," << y;
    EXPECT_FALSE(table.driver().cursor_visible());
    EXPECT_EQ(table.state.ThrowCount, 1) << "STOPPEN leaves the state as it is";
  }
}

TEST(TurnFlow, AHeldDieKeepsItsValueAndRedOutlineThroughAThrow) {
  GameTable table;
  table.Click(kThrowX, kThrowY);
  table.Click(470, 90);  // die 2
  table.Play();
  // A '0' in HoldMask marks a held die, and die n has place n - 1.
  EXPECT_EQ(table.state.HoldMask, "10111");
  EXPECT_EQ(table.screen().At(DieX(2), kDieY), vga::kRed);
  EXPECT_EQ(table.screen().At(DieX(2) + 26, kDieY + 13), vga::kRed);
  const char held = table.state.DiceString[1];
  Screen before = table.screen();

  // The same two clicks give the same first throw and the same held die 2, so the screen after one
  // more throw can be compared with the copy taken above.
  GameTable again;
  again.Click(kThrowX, kThrowY);
  again.Click(470, 90);
  again.Click(kThrowX, kThrowY);
  again.Play();
  const auto& tones = again.machine.tones();
  ASSERT_EQ(tones.size(), std::size_t{2 * kThrowTones});
  for (std::size_t n = kThrowTones; n < tones.size(); ++n) {
    // A second throw sounds the full series again from its first tone, even with a die held.
    EXPECT_EQ(tones[n].frequency_hz, ThrowToneHz(static_cast<int>(n % kThrowTones))) << n;
    EXPECT_TRUE(tones[n].cursor_visible) << n;
  }
  EXPECT_EQ(again.state.DiceString[1], held);
  for (int y = kDieY; y <= kDieY + 26; ++y) {
    for (int x = DieX(2); x <= DieX(2) + 26; ++x) {
      ASSERT_EQ(again.screen().At(x, y), before.At(x, y)) << "die 2 untouched at " << x << "," << y;
    }
  }
  for (const int die : {1, 3, 4, 5}) EXPECT_EQ(again.screen().At(DieX(die), kDieY), vga::kBlue);
  EXPECT_TRUE(ShowsText(again.screen(), again.glyphs, "2e GOOI", 420, 180, 4, 3, vga::kYellow));
}

TEST(TurnFlow, ASecondClickReleasesTheDieAndClicksBesideTheDiceDoNothing) {
  GameTable thrown;
  thrown.Click(kThrowX, kThrowY);
  thrown.Play();

  GameTable beside;
  beside.Click(kThrowX, kThrowY);
  for (const int x : {445, 459, 613, 626}) beside.Click(x, 90);
  beside.Play();
  EXPECT_EQ(beside.screen().generation(), thrown.screen().generation());

  GameTable toggled;
  toggled.Click(kThrowX, kThrowY);
  // The two clicks hit opposite corners of die 1, 418 + 26 = 444 and 80 + 26 = 106, so its
  // outermost pixels must answer too.
  toggled.Click(418, 80);   // die 1, held
  toggled.Click(444, 106);  // and released
  toggled.Play();
  EXPECT_EQ(toggled.state.HoldMask, "11111");
  // Holding and releasing do draw, so the pixels are compared here and not the generation: the red
  // outline must be gone without trace.
  EXPECT_EQ(toggled.screen().pixels(), thrown.screen().pixels());
}

TEST(TurnFlow, AFourthThrowClickChangesNothingButHoldingStillWorks) {
  GameTable three;
  for (int n = 0; n < 3; ++n) three.Click(kThrowX, kThrowY);
  three.Play();
  GameTable four;
  for (int n = 0; n < 4; ++n) four.Click(kThrowX, kThrowY);
  four.Play();
  EXPECT_EQ(four.state.ThrowCount, 3);
  EXPECT_EQ(four.machine.tones().size(), std::size_t{3 * kThrowTones});
  EXPECT_EQ(four.state.DiceString, three.state.DiceString);
  EXPECT_EQ(four.screen().generation(), three.screen().generation());

  GameTable held;
  for (int n = 0; n < 4; ++n) held.Click(kThrowX, kThrowY);
  held.Click(590, 90);  // die 5, held after the third throw
  held.Play();
  EXPECT_EQ(held.state.HoldMask, "11110");
  EXPECT_EQ(held.screen().At(DieX(5), kDieY), vga::kRed);
}

TEST(TurnFlow, AScoredRowAndTheDeadRowsIgnoreClicks) {
  GameTable table;
  table.Click(kThrowX, kThrowY);
  table.Click(100, RowClickY(1));
  // Scoring ends the turn, so another throw is needed before a row can be chosen again. Without it
  // the clicks below would be ignored for that reason alone.
  table.Click(kThrowX, kThrowY);
  table.Play();
  const auto drawn = table.screen().generation();
  const std::string used = table.state.UsedRows;
  EXPECT_EQ(used, "1000000000000");

  GameTable clicked;
  clicked.Click(kThrowX, kThrowY);
  clicked.Click(100, RowClickY(1));
  clicked.Click(kThrowX, kThrowY);
  // 72 and 87 lie in row 1, already scored. 88 and 89 lie at the line above row 2, which is still
  // open, and must not score it. 178, 250, 268, 376 and 432 are grid lines, and 200 is among the
  // totals.
  for (const int y : {72, 87, 71, 88, 89, 178, 200, 250, 268, 376, 432}) clicked.Click(10, y);
  clicked.Play();
  EXPECT_EQ(clicked.state.UsedRows, used);
  EXPECT_EQ(clicked.state.ThrowCount, 1);
  EXPECT_EQ(clicked.screen().generation(), drawn);
}

}  // namespace
}  // namespace kwibo::testing
