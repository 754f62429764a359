// The score sheet's one table of places: its card, rows, cells and labels.
#pragma once

#include <array>
#include <cstddef>

#include "platform/util/geometry.h"

namespace kwibo {

// The score sheet, one table for all that uses it: the drawing of the empty
// sheet, the posting of scores and totals, and the picking of a row by a click.

// The cyan card; a click anywhere on it goes to the row picking.
inline constexpr Rect kSheet{10, 70, 340, 432};

// The grid: kGridLines lines kGridStep pixels apart from the top edge, the
// column lines, and the lines that double some of the grid's and close the
// band between the upper section and row 7, in the order they are drawn. The
// columns hold, left to right, the rows' names, their rules and the points.
inline constexpr int kGridLines = 21;
inline constexpr int kGridStep = 18;
inline constexpr std::array<int, 5> kColumnLines{10, 136, 250, 252, 340};
inline constexpr std::array<int, 6> kExtraLines{179, 215, 377, 413, 234, 432};

// Every number on the sheet is written from this column.
inline constexpr int kScoreX = 300;

// A category row: the height its points are written at, and the band of the
// sheet that picks it. Its labels are the texts' row_labels.
struct CategoryRow {
  int score_y;
  Rect click_band;
};

// A band across the whole width of the sheet, rows y1 to y2.
constexpr Rect SheetBand(int y1, int y2) {
  return {kSheet.x1, y1, kSheet.x2, y2};
}

inline constexpr int kUpperRowCount = 6;
inline constexpr int kRowCount = 13;

// Rows 1 to 13, top to bottom. The labels of rows 4 to 6 stand two pixels
// lower in their cells than those of rows 1 to 3, below their own points. Between two upper rows
// the grid line and the pixel row under it pick nothing; between two lower rows only the grid line.
inline constexpr std::array<CategoryRow, kRowCount> kCategoryRows{{
    {72, SheetBand(72, 87)},
    {90, SheetBand(90, 105)},
    {108, SheetBand(108, 123)},
    {126, SheetBand(126, 141)},
    {144, SheetBand(144, 159)},
    {162, SheetBand(162, 177)},
    {252, SheetBand(251, 267)},
    {270, SheetBand(269, 285)},
    {288, SheetBand(287, 303)},
    {306, SheetBand(305, 321)},
    {324, SheetBand(323, 339)},
    {342, SheetBand(341, 357)},
    {360, SheetBand(359, 375)},
}};

// Row 1 to 13 of the table.
constexpr const CategoryRow& SheetRow(int row) {
  return kCategoryRows[static_cast<std::size_t>(row - 1)];
}

// The lines of totals, top to bottom: the three below the upper rows, then the
// three below the lower rows.
enum class SheetTotal : std::size_t {
  kUpperSum,
  kBonus,
  kUpperTotal,
  kLowerSum,
  kUpperTotalAgain,
  kGrandTotal,
};
inline constexpr std::size_t kUpperTotalCount = 3;

// Each value is written from kScoreX at its line's own height; the labels are
// the texts' total_labels.
inline constexpr std::array<int, 6> kTotalLineY{180, 198, 216, 378, 396, 414};

constexpr int TotalY(SheetTotal total) {
  return kTotalLineY[static_cast<std::size_t>(total)];
}

// The category row (1 to 13) whose band holds the click; 0 for none.
int PickedRow(Point click);

}  // namespace kwibo
