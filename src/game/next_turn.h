// StartNextTurn: the next turn after a score is posted.
#pragma once

#include "game/game_context.h"

namespace kwibo {

// Starts the next turn after a score is posted: five sixes, all dice
// released, no throws yet, the request for a throw alone in the status box. The
// cursor is left as it is: the caller hides it around the posting and this.
void StartNextTurn(GameContext& game);

}  // namespace kwibo
