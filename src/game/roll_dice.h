// RollDice: the animated throw.
#pragma once

#include <string>
#include <string_view>

#include "game/game_context.h"

namespace kwibo {

// The animated throw: five passes over the five dice. Each die that
// hold_mask marks "1" is redrawn with a fresh random value in every pass; each
// die, held or not, sounds its tone in every pass. Returns the dice of the
// last pass; held dice keep their values from `dice` (five blanks when empty).
// Draws with the cursor shown.
std::string RollDice(GameContext& game, std::string_view hold_mask, std::string_view dice);

}  // namespace kwibo
