#pragma once

#include "platform/util/geometry.h"

namespace kwibo::testing {

// Screen points a player clicks on.
namespace click {
inline constexpr Point kSpelen{320, 95}, kHelp{320, 175}, kInfo{320, 255}, kEinde{320, 335};
inline constexpr Point kPreviousPage{50, 440}, kNextPage{590, 440}, kMenu{320, 440};
inline constexpr Point kDobbellen{515, 325}, kStoppen{515, 405};
inline constexpr Point kJa{270, 255}, kNee{370, 255};
}  // namespace click

// A click height inside each row of the sheet, rows 1 to 13.
constexpr int RowClickY(int row) {
  return row <= 6 ? 18 * row + 62 : 18 * row + 133;
}
// A click on the sheet's row (1 to 13), on its label column.
constexpr Point RowPoint(int row) {
  return {100, RowClickY(row)};
}

}  // namespace kwibo::testing
