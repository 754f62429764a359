/*
 * Compares the row picked at each height of the sheet with a table of cell ranges, both ends
 * included.
 */
#include "game/score_sheet_layout.h"

#include <gtest/gtest.h>

namespace kwibo::testing {
namespace {

TEST(PickedRow, EachRowTakesItsCellAndTheLinesBetweenAreDead) {
  struct Range {
    int row, first, last;
  };
  const Range ranges[] = {
      {1, 72, 87},    {2, 90, 105},   {3, 108, 123},  {4, 126, 141}, {5, 144, 159},
      {6, 162, 177},  {7, 251, 267},  {8, 269, 285},  {9, 287, 303}, {10, 305, 321},
      {11, 323, 339}, {12, 341, 357}, {13, 359, 375},
  };
  // Every x of the sheet picks the row, the label columns included.
  for (const int x : {10, 75, 175, 300, 340}) {
    // Starts above the first row and ends below the last. Heights outside the ranges expect 0, no
    // row: 88 and 89, for example, between rows 1 and 2.
    for (int y = 60; y <= 440; ++y) {
      int expected = 0;
      for (const Range& range : ranges) {
        if (y >= range.first && y <= range.last) expected = range.row;
      }
      EXPECT_EQ(PickedRow({x, y}), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kwibo::testing
