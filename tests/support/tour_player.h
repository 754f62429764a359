#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/util/geometry.h"

namespace kwibo::testing {

// Where the tour clicks, and how it plays: the tour through the whole program
// that the window's end-to-end test takes and the browser tests take again.

// The centre of die 1 to 5.
Point DieCentre(int die);

// The row a simple player takes: a large straight or five of a kind where
// still free; otherwise the upper row of the face shown most (the higher face
// on a tie) where free; otherwise the last free row. `used` is indexed by
// row, 1 to 13.
int ChosenRow(const std::array<int, 5>& dice, const std::array<bool, 14>& used);

// One click of the tour: what it shows, and where it lands.
struct TourClick {
  std::string what;
  Point at;
};

// The rows the tour has scored in this game, and the click that scores the next.
class TourScorer {
 public:
  // The click on the row ChosenRow picks for these dice, that row now taken;
  // nothing when a die could not be read (0) or no row is free.
  std::optional<TourClick> ScoreARow(const std::array<int, 5>& dice, const std::string& what);
  void NewGame() { used_ = {}; }

 private:
  std::array<bool, 14> used_{};  // by row number, 1 to 13
};

}  // namespace kwibo::testing
