// StartNextTurn: five sixes, all dice released, a request for a throw.
#include "game/next_turn.h"

#include "game/turn_display.h"

namespace kwibo {

void StartNextTurn(GameContext& game) {
  DrawFiveSixes(game.screen);
  game.state.HoldMask = "11111";
  game.state.ThrowCount = 0;
  ClearStatusBox(game.screen);
  DrawAskForThrow(game.screen, game.glyphs, game.texts);
}

}  // namespace kwibo
