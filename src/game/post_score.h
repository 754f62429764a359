// PostScore: a row's points, with the sums, the bonus and the totals.
#pragma once

#include "game/game_context.h"

namespace kwibo {

// Writes the points in the row's cell (row 1 to 13) in yellow, keeps the
// sums, the bonus and the totals and redraws those that changed; the next
// turn is StartNextTurn's. Any other row is a fault of ours: InternalFault
// "CASE ELSE expected", before anything is drawn.
void PostScore(GameContext& game, int points, int row);

}  // namespace kwibo
