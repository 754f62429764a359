// NewGame: the game screen on a fresh sheet, with the state reset.
#include "game/new_game.h"

#include "game/draw_score_sheet.h"
#include "game/game_layout.h"
#include "game/turn_display.h"
#include "platform/pc/screen_frame.h"
#include "text/draw_button.h"

namespace kwibo {

// Paints the whole game screen with the cursor hidden, resets the flags, the throw count and the
// running sums, and shows the cursor again only once the request for a throw is drawn.
void NewGame(GameContext& game) {
  Screen& screen = game.screen;
  game.mouse.MouseHide();
  ClearPlayArea(screen);
  DrawScoreSheet(screen, game.glyphs, game.texts);
  screen.Box(kDiceArea.x1, kDiceArea.y1, kDiceArea.x2, kDiceArea.y2, vga::kBlack);
  // The sheet leaves red as the current colour, so black is set again before the buttons.
  screen.SetColour(vga::kBlack);
  DrawButton(screen, game.glyphs, kThrowButton, game.texts.throw_button);
  DrawButton(screen, game.glyphs, kStopButton, game.texts.stop_button);
  DrawFiveSixes(screen);

  GameState& state = game.state;
  state.HoldMask = "11111";
  state.UsedRows = "0000000000000";
  state.ThrowCount = 0;
  state.UpperSum = 0;
  state.UpperTotal = 0;
  state.LowerSum = 0;

  DrawAskForThrow(screen, game.glyphs, game.texts);
  game.mouse.MouseShow();
}

}  // namespace kwibo
