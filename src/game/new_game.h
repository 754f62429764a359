// NewGame: the game screen on a fresh sheet.
#pragma once

#include "game/game_context.h"

namespace kwibo {

// Opens the game screen on a fresh sheet and resets the game state, leaving
// the last throw's DiceString and the last GrandTotal as they are: nothing
// reads them before the next throw and the next scoring.
void NewGame(GameContext& game);

}  // namespace kwibo
