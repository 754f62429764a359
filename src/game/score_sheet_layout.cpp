// The rows of the score sheet, found by the height of a click.
#include "game/score_sheet_layout.h"

namespace kwibo {

int PickedRow(Point click) {
  for (int row = 1; row <= kRowCount; ++row) {
    if (SheetRow(row).click_band.Contains(click)) return row;
  }
  return 0;
}

}  // namespace kwibo
