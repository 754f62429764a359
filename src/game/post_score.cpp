// PostScore: the points in their row, the sums, the bonus and the totals.
#include "game/post_score.h"

#include "game/format_score.h"
#include "game/internal_fault.h"
#include "game/score_sheet_layout.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

constexpr int kBonus = 35;
constexpr int kBonusAbove = 62;

void DrawScore(GameContext& game, int value, int y) {
  DrawTextAt(game.screen, game.glyphs, FormatScore(value), kScoreX, y, 1, 1);
}

// A total is drawn over a cyan box that wipes its old value; the box stops one
// row short of the value's bottom row, which lies on the grid line below.
void RedrawTotal(GameContext& game, int value, SheetTotal total) {
  const int y = TotalY(total);
  game.screen.FilledBox(kScoreX, y, kScoreX + 36, y + 15, vga::kCyan);
  DrawScore(game, value, y);
}

void PostUpper(GameContext& game, int points, int row) {
  GameState& state = game.state;
  DrawScore(game, points, SheetRow(row).score_y);
  state.UpperSum += points;
  RedrawTotal(game, state.UpperSum, SheetTotal::kUpperSum);
  if (state.UpperSum > kBonusAbove) {
    // Once earned, the bonus is simply drawn again over itself.
    DrawScore(game, kBonus, TotalY(SheetTotal::kBonus));
    state.UpperTotal = state.UpperSum + kBonus;
  } else {
    state.UpperTotal = state.UpperSum;
  }
  RedrawTotal(game, state.UpperTotal, SheetTotal::kUpperTotal);
  RedrawTotal(game, state.UpperTotal, SheetTotal::kUpperTotalAgain);
}

void PostLower(GameContext& game, int points, int row) {
  GameState& state = game.state;
  DrawScore(game, points, SheetRow(row).score_y);
  state.LowerSum += points;
  RedrawTotal(game, state.LowerSum, SheetTotal::kLowerSum);
}

}  // namespace

void PostScore(GameContext& game, int points, int row) {
  game.screen.SetColour(vga::kYellow);
  if (row >= 1 && row <= kUpperRowCount) {
    PostUpper(game, points, row);
  } else if (row > kUpperRowCount && row <= kRowCount) {
    PostLower(game, points, row);
  } else {
    // The sheet only offers rows 1 to 13; anything else is a fault of ours.
    throw InternalFault("CASE ELSE expected");
  }
  GameState& state = game.state;
  state.GrandTotal = state.LowerSum + state.UpperTotal;
  RedrawTotal(game, state.GrandTotal, SheetTotal::kGrandTotal);
}

}  // namespace kwibo
