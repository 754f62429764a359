#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/util/geometry.h"

namespace kwibo {

// The score sheet, one table for all that uses it: the drawing of the empty
// sheet, the posting of scores and totals, and the picking of a row by a click.

// The cyan card; a click anywhere on it goes to the row picking.
inline constexpr Area kSheet{10, 70, 340, 432};

inline constexpr int kLeftLabelX = 13;
inline constexpr int kRightLabelX = 139;
// Every number on the sheet is written from this column.
inline constexpr int kScoreX = 300;

// The labels of one line of the sheet, both at the same height.
struct SheetLabels {
  std::string_view left;
  std::string_view right;  // empty: the line has no right label
  int y;
};

// A category row: its labels, the height its points are written at, and the
// band of the sheet that picks it.
struct CategoryRow {
  SheetLabels labels;
  int score_y;
  Area click_band;
};

// A band across the whole width of the sheet, rows y1 to y2.
constexpr Area SheetBand(int y1, int y2) {
  return {kSheet.x1, y1, kSheet.x2, y2};
}

inline constexpr int kUpperRowCount = 6;
inline constexpr int kRowCount = 13;

// Rows 1 to 13, top to bottom. Rows 4 to 6 stand two pixels lower in their
// cells than rows 1 to 3, below their own points. Between two upper rows the
// grid line and the pixel row under it pick nothing; between two lower rows
// only the grid line.
inline constexpr std::array<CategoryRow, kRowCount> kCategoryRows{{
    {{"1'en", "1'en tellen", 72}, 72, SheetBand(72, 87)},
    {{"2'en", "2'en tellen", 90}, 90, SheetBand(90, 105)},
    {{"3'en", "3'en tellen", 108}, 108, SheetBand(108, 123)},
    {{"4'en", "4'en tellen", 128}, 126, SheetBand(126, 141)},
    {{"5'en", "5'en tellen", 146}, 144, SheetBand(144, 159)},
    {{"6'en", "6'en tellen", 164}, 162, SheetBand(162, 177)},
    {{"Drie-paartje", "Alle ogen", 252}, 252, SheetBand(251, 267)},
    {{"Vier-paartje", "Alle ogen", 270}, 270, SheetBand(269, 285)},
    {{"Full-House", "25 pnt.", 288}, 288, SheetBand(287, 303)},
    {{"Kleine straat", "30 pnt.", 306}, 306, SheetBand(305, 321)},
    {{"Grote straat", "40 pnt.", 324}, 324, SheetBand(323, 339)},
    {{"Kwibo", "50 pnt.", 342}, 342, SheetBand(341, 357)},
    {{"Geluk", "Alle ogen", 360}, 360, SheetBand(359, 375)},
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

// Each value is written from kScoreX at its line's own height.
inline constexpr std::array<SheetLabels, 6> kTotalLines{{
    {"Sub totaal", "", 180},
    {"Bonus > 62", "PLUS 35 pnt.", 198},
    {"Totaal boven", "", 216},
    {"Totaal onder", "", 378},
    {"Totaal boven", "", 396},
    {"EIND TOTAAL", "", 414},
}};

constexpr int TotalY(SheetTotal total) {
  return kTotalLines[static_cast<std::size_t>(total)].y;
}

// The category row (1 to 13) whose band holds the click; 0 for none.
int PickedRow(Point click);

}  // namespace kwibo
