// PlayGame: the game screen's click loop, from a fresh sheet to its end.
#include "game/play_game.h"

#include "game/end_of_game.h"
#include "game/game_layout.h"
#include "game/new_game.h"
#include "game/roll_dice.h"
#include "game/score_sheet_click.h"
#include "game/turn_display.h"

namespace kwibo {
namespace {

constexpr int kMaxThrows = 3;

void Throw(GameContext& game) {
  GameState& state = game.state;
  state.DiceString = RollDice(game, state.HoldMask, state.DiceString);
  ++state.ThrowCount;
  game.mouse.MouseHide();
  ShowThrowNumber(game.screen, game.glyphs, state.ThrowCount, game.texts);
  game.mouse.MouseShow();
}

// Held dice wear a red outline over the blue one and stay out of the next throw.
void ToggleHold(GameContext& game, int die) {
  char& mark = game.state.HoldMask[static_cast<std::size_t>(die - 1)];
  const bool hold = mark == '1';
  const Rect square = DieSquare(die);
  game.mouse.MouseHide();
  game.screen.Box(square.x1, square.y1, square.x2, square.y2, hold ? vga::kRed : vga::kBlue);
  mark = hold ? '0' : '1';
  game.mouse.MouseShow();
}

}  // namespace

GameExit PlayGame(GameContext& game) {
  NewGame(game);
  Mouse& mouse = game.mouse;
  GameState& state = game.state;
  for (;;) {
    if (game.waits) game.waits->TurnWaits();
    const Point click = mouse.MouseWaitClick();
    // The areas do not overlap, so at most one of these acts on a click.
    if (kThrowArea.Contains(click) && state.ThrowCount < kMaxThrows) Throw(game);
    if (kStopArea.Contains(click)) {
      mouse.MouseHide();
      return GameExit::kMainMenu;
    }
    if (kSheet.Contains(click) && state.ThrowCount >= 1) {
      ScoreSheetClick(game, click);
      if (SheetFull(state.UsedRows)) return RunEndOfGameDialog(game);
    }
    if (const int die = DieAt(click); die != 0 && state.ThrowCount >= 1) ToggleHold(game, die);
  }
}

}  // namespace kwibo
