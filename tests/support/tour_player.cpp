/*
 * Chooses and scores rows for the tour: ScoreARow turns five dice into a click on the row
 * ChosenRow picks and marks it used, so a row comes up once until NewGame clears the marks.
 */
#include "support/tour_player.h"

#include <algorithm>
#include <cstddef>

#include "game/game_layout.h"
#include "support/click_points.h"

namespace kwibo::testing {

Point DieCentre(int die) {
  return {DieX(die) + 13, kDieY + 13};
}

std::optional<TourClick> TourScorer::ScoreARow(const std::array<int, 5>& dice,
                                               const std::string& what) {
  if (std::find(dice.begin(), dice.end(), 0) != dice.end()) return std::nullopt;
  const int row = ChosenRow(dice, used_);
  if (row == 0) return std::nullopt;
  used_[static_cast<std::size_t>(row)] = true;
  return TourClick{what + " (row " + std::to_string(row) + ")", RowPoint(row)};
}

int ChosenRow(const std::array<int, 5>& dice, const std::array<bool, 14>& used) {
  std::array<int, 7> count{};
  for (const int value : dice) ++count[static_cast<std::size_t>(value)];
  const auto free = [&](int row) { return !used[static_cast<std::size_t>(row)]; };
  // Faces 2 to 5 once each leave a 1 or a 6 for the fifth die, so both straights pass. A 0 would
  // pass too, but ScoreARow turns it away first.
  const bool large_straight =
      std::all_of(count.begin() + 2, count.begin() + 6, [](int n) { return n == 1; });
  if (large_straight && free(11)) return 11;
  int most = 6;
  for (int face = 6; face >= 1; --face) {
    if (count[static_cast<std::size_t>(face)] == 5 && free(12)) return 12;
    // Counting down with a strict comparison keeps the higher face on a tie: 2, 2, 5, 5, 6 gives
    // 5.
    if (count[static_cast<std::size_t>(face)] > count[static_cast<std::size_t>(most)]) most = face;
  }
  if (free(most)) return most;
  for (int row = 13; row >= 1; --row) {
    if (free(row)) return row;
  }
  return 0;
}

}  // namespace kwibo::testing
