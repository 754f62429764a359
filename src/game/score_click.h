#pragma once

#include "game/game_context.h"

namespace kwibo {

// A click on the sheet at height y after a throw: scores the current dice in
// the row under it, if there is one and it is still free, and marks it used.
void ScoreSheetClick(GameContext& game, int y);

}  // namespace kwibo
