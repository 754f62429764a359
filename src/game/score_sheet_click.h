// A click on the sheet after a throw.
#pragma once

#include "game/game_context.h"
#include "platform/util/geometry.h"

namespace kwibo {

// A click on the sheet after a throw: scores the current dice in the row under
// it, if there is one and it is still free, and marks it used. Only the height
// of the click tells the rows apart.
void ScoreSheetClick(GameContext& game, Point click);

}  // namespace kwibo
