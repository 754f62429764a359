// PlayGame: one game, until "STOPPEN" or the end-of-game dialog.
#pragma once

#include "game/game_context.h"

namespace kwibo {

// A new game: draws the fresh sheet, resets the state and runs the game
// screen's clicks until "STOPPEN" or the end-of-game dialog hands control on.
GameExit PlayGame(GameContext& game);

}  // namespace kwibo
