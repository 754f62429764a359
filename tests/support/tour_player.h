#pragma once

#include <array>

#include "platform/util/geometry.h"

namespace kwibo::testing {

// Where the tour clicks, and how it plays: the tour through the whole program
// that the window's end-to-end test takes and the browser tests take again.

// The centre of die 1 to 5.
Point DieCentre(int die);

// A click on the sheet's row (1 to 13), on its label column.
Point RowPoint(int row);

// The row a simple player takes: a large straight or five of a kind where
// still free; otherwise the upper row of the face shown most (the higher face
// on a tie) where free; otherwise the last free row. `used` is indexed by
// row, 1 to 13.
int ChosenRow(const std::array<int, 5>& dice, const std::array<bool, 14>& used);

}  // namespace kwibo::testing
