// A click on the sheet: the row under it scored, when it is still free.
#include "game/score_sheet_click.h"

#include "game/category_rules.h"
#include "game/next_turn.h"
#include "game/post_score.h"
#include "game/score_sheet_layout.h"

namespace kwibo {

void ScoreSheetClick(GameContext& game, Point click) {
  const int row = PickedRow(click);
  if (row == 0) return;
  GameState& state = game.state;
  char& used = state.UsedRows[static_cast<std::size_t>(row - 1)];
  // A scored row keeps its points, silently, whatever the dice show now.
  if (used == '1') return;
  game.mouse.MouseHide();
  PostScore(game, RowPoints(state.DiceString, row), row);
  StartNextTurn(game);
  game.mouse.MouseShow();
  used = '1';
}

}  // namespace kwibo
