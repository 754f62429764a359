// RollDice: the animated throw of the dice that are not held, with its tones.
#include "game/roll_dice.h"

#include <cmath>

#include "dice/die_face.h"
#include "game/game_layout.h"

namespace kwibo {
namespace {

constexpr int kPasses = 5;
constexpr double kToneTicks = 0.1;

}  // namespace

std::string RollDice(GameContext& game, std::string_view hold_mask, std::string_view dice) {
  // Before the first throw of the run there are no values yet: five blanks.
  std::string rolled(dice);
  rolled.resize(kDiceCount, ' ');
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int die = 1; die <= kDiceCount; ++die) {
      const std::size_t at = static_cast<std::size_t>(die - 1);
      if (at < hold_mask.size() && hold_mask[at] == '1') {
        const int value = static_cast<int>(std::floor(game.random.Next() * 6 + 1));
        DrawDie(game.screen, value, DieX(die), kDieY);
        rolled[at] = static_cast<char>(value);
      }
      game.machine.Tone(10 * die + 100, kToneTicks);
    }
  }
  return rolled;
}

}  // namespace kwibo
