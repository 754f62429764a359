#include "game/play_game.h"

#include "game/end_of_game.h"
#include "game/game_layout.h"
#include "game/new_game.h"
#include "game/roll_dice.h"
#include "game/score_click.h"
#include "game/turn_display.h"

namespace kwibo {
namespace {

constexpr int kMaxThrows = 3;

void Throw(GameContext& game) {
  GameState& state = game.state;
  state.DiceString = RollDice(game, state.HoldMask, state.DiceString);
  ++state.ThrowCount;
  game.mouse.MouseHide();
  ShowThrowNumber(game.screen, game.glyphs, state.ThrowCount);
  game.mouse.MouseShow();
}

// Held dice wear a red outline over the blue one and stay out of the next throw.
void ToggleHold(GameContext& game, int die) {
  char& mark = game.state.HoldMask[static_cast<std::size_t>(die - 1)];
  const bool hold = mark == '1';
  game.mouse.MouseHide();
  game.screen.Box(DieX(die), kDieY, DieX(die) + 26, kDieY + 26, hold ? vga::kRed : vga::kBlue);
  mark = hold ? '0' : '1';
  game.mouse.MouseShow();
}

}  // namespace

GameExit PlayGame(GameContext& game) {
  NewGame(game);
  Mouse& mouse = game.mouse;
  GameState& state = game.state;
  for (;;) {
    mouse.MouseWaitClick(mouse.MouseX, mouse.MouseY);
    const int x = mouse.MouseX;
    const int y = mouse.MouseY;
    // The areas do not overlap, so at most one of these acts on a click.
    if (kThrowArea.Contains(x, y) && state.ThrowCount < kMaxThrows) Throw(game);
    if (kStopArea.Contains(x, y)) {
      mouse.MouseHide();
      return GameExit::kMainMenu;
    }
    if (kSheet.Contains(x, y) && state.ThrowCount >= 1) {
      ScoreSheetClick(game, y);
      if (SheetFull(state.UsedRows)) return RunEndOfGameDialog(game);
    }
    if (kDiceRow.Contains(x, y) && state.ThrowCount >= 1) {
      if (const int die = DieAt(x); die != 0) ToggleHold(game, die);
    }
  }
}

}  // namespace kwibo
