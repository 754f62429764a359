#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "app/start_up.h"
#include "game/category_rules.h"
#include "game/format_score.h"
#include "game/game_layout.h"
#include "screen_checks.h"
#include "support/click_points.h"
#include "support/scripted_run.h"
#include "support/throw_tones.h"
#include "text/load_font.h"

namespace kwibo::testing {
namespace {

constexpr int kSpelenX = 300, kSpelenY = 90;
constexpr int kThrowX = 500, kThrowY = 320;
constexpr int kJaX = 270, kJaY = 255;

constexpr int RowScoreY(int row) {
  return row <= 6 ? 18 * row + 54 : 18 * row + 126;
}

// From start-up: "SPELEN", then for each row in turn one throw and a click on
// that row.
void PlayRows(ScriptedRun& run, const std::vector<int>& rows) {
  run.machine.mouse().Click(kSpelenX, kSpelenY);
  for (const int row : rows) {
    run.machine.mouse().Click(kThrowX, kThrowY);
    run.machine.mouse().Click(100, RowClickY(row));
  }
}

bool DialogShown(const ScriptedRun& run) {
  return PixelAt(run, 360, 200) == vga::kDarkGrey;
}

// The same font the program reads.
GlyphTable ProgramFont() {
  GlyphTable glyphs;
  LoadFont(kFontFileName, glyphs);
  return glyphs;
}

TEST(WholeGame, EveryTurnPostsItsPointsAndTheSheetAddsThemUp) {
  const GlyphTable glyphs = ProgramFont();
  // Each turn throws once and scores the free row that pays most; the dice
  // come from the screen right after the throw (the clock fixes the seed).
  std::vector<int> rows;
  std::array<int, 14> points{};
  for (int turn = 1; turn <= 13; ++turn) {
    ScriptedRun run;
    PlayRows(run, rows);
    run.machine.mouse().Click(kThrowX, kThrowY);
    run.Run();
    ASSERT_FALSE(run.status.has_value()) << "turn " << turn;
    EXPECT_FALSE(DialogShown(run)) << "turn " << turn;
    std::string dice;
    for (int die = 1; die <= 5; ++die) {
      const int value = ReadDie(run.machine.screen(), DieX(die), kDieY);
      ASSERT_GE(value, 1) << "turn " << turn << ", die " << die;
      dice += static_cast<char>(value);
    }
    int best = 0;
    for (int row = 1; row <= 13; ++row) {
      if (std::find(rows.begin(), rows.end(), row) != rows.end()) continue;
      if (best == 0 || RowPoints(dice, row) > RowPoints(dice, best)) best = row;
    }
    rows.push_back(best);
    points[best] = RowPoints(dice, best);
  }
  const int upper = std::accumulate(points.begin() + 1, points.begin() + 7, 0);
  const int upper_total = upper > 62 ? upper + 35 : upper;
  const int lower = std::accumulate(points.begin() + 7, points.end(), 0);
  const auto shows = [&](const ScriptedRun& run, int value, int y) {
    return ShowsText(run.machine.screen(), glyphs, FormatScore(value), 300, y, 1, 1, vga::kYellow);
  };

  // Twelve rows scored: every number so far, and no dialog yet.
  ScriptedRun twelve;
  PlayRows(twelve, {rows.begin(), rows.end() - 1});
  twelve.Run();
  EXPECT_FALSE(DialogShown(twelve));
  int upper_so_far = 0, lower_so_far = 0;
  for (auto row = rows.begin(); row != rows.end() - 1; ++row) {
    EXPECT_TRUE(shows(twelve, points[*row], RowScoreY(*row))) << "row " << *row;
    (*row <= 6 ? upper_so_far : lower_so_far) += points[*row];
  }
  const int upper_total_so_far = upper_so_far > 62 ? upper_so_far + 35 : upper_so_far;
  EXPECT_TRUE(shows(twelve, upper_so_far, 180));
  EXPECT_TRUE(shows(twelve, upper_total_so_far, 216));
  EXPECT_TRUE(shows(twelve, upper_total_so_far, 396));
  EXPECT_TRUE(shows(twelve, lower_so_far, 378));
  EXPECT_TRUE(shows(twelve, upper_total_so_far + lower_so_far, 414));

  // The thirteenth row fills the sheet: the dialog opens over it with the total.
  ScriptedRun full;
  PlayRows(full, rows);
  full.Run();
  ASSERT_FALSE(full.status.has_value());
  ASSERT_TRUE(DialogShown(full));
  const Screen& screen = full.machine.screen();
  // The numbers the dialog leaves in view: those left of it and below it.
  for (const int row : {1, 2, 3, 4, 9, 10, 11, 12, 13}) {
    EXPECT_TRUE(shows(full, points[row], RowScoreY(row))) << "row " << row;
  }
  EXPECT_TRUE(shows(full, lower, 378));
  EXPECT_TRUE(shows(full, upper_total, 396));
  EXPECT_TRUE(shows(full, upper_total + lower, 414));
  EXPECT_TRUE(ShowsText(screen, glyphs, "U HEEFT" + FormatScore(upper_total + lower) + " PUNTEN",
                        240, 165, 1, 1, vga::kYellow));
  for (int die = 1; die <= 5; ++die) {
    EXPECT_EQ(ReadDie(screen, DieX(die), kDieY), 6) << die;
  }
}

TEST(WholeGame, JaAfterTheLastRowOpensAFreshSheetAsFromTheMenu) {
  ScriptedRun first;
  first.machine.mouse().Click(kSpelenX, kSpelenY);
  first.Run();

  const std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  ScriptedRun again;
  PlayRows(again, rows);
  again.machine.mouse().Click(kJaX, kJaY);
  again.Run();
  ASSERT_FALSE(again.status.has_value());
  EXPECT_EQ(again.machine.screen().pixels(), first.machine.screen().pixels());
  const ScriptedMouseDriver& mouse = again.machine.mouse();
  EXPECT_TRUE(mouse.cursor_visible());
  EXPECT_EQ(std::tuple(mouse.min_x(), mouse.min_y(), mouse.max_x(), mouse.max_y()),
            std::tuple(0, 0, 640, 480));

  // The new game plays: a throw sounds and shows the first throw.
  const auto tones = again.machine.tones().size();
  ScriptedRun thrown;
  PlayRows(thrown, rows);
  thrown.machine.mouse().Click(kJaX, kJaY);
  thrown.machine.mouse().Click(kThrowX, kThrowY);
  thrown.Run();
  EXPECT_EQ(thrown.machine.tones().size(), tones + kThrowTones);
}

}  // namespace
}  // namespace kwibo::testing
