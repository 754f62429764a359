#include "platform/web/changed_area.h"

#include <algorithm>
#include <cstring>

namespace kwibo {
namespace {

const Colour* Row(const Screen::Pixels& pixels, int y) {
  return pixels.data() + static_cast<std::ptrdiff_t>(y) * Screen::kWidth;
}

bool RowDiffers(const Screen::Pixels& before, const Screen::Pixels& after, int y) {
  return std::memcmp(Row(before, y), Row(after, y), Screen::kWidth) != 0;
}

}  // namespace

std::optional<Area> ChangedArea(const Screen::Pixels& before, const Screen::Pixels& after) {
  int top = 0;
  while (top < Screen::kHeight && !RowDiffers(before, after, top)) ++top;
  if (top == Screen::kHeight) return std::nullopt;
  int bottom = Screen::kHeight - 1;
  while (!RowDiffers(before, after, bottom)) --bottom;

  int left = Screen::kWidth - 1;
  int right = 0;
  for (int y = top; y <= bottom; ++y) {
    const Colour* old_row = Row(before, y);
    const Colour* new_row = Row(after, y);
    // Only the columns outside what is already known to change need a look.
    for (int x = 0; x < left; ++x) {
      if (old_row[x] != new_row[x]) {
        left = x;
        break;
      }
    }
    for (int x = Screen::kWidth - 1; x > right; --x) {
      if (old_row[x] != new_row[x]) {
        right = x;
        break;
      }
    }
  }
  // A row that differs has a column that differs, so left <= right here.
  return Area{std::min(left, right), top, std::max(left, right), bottom};
}

}  // namespace kwibo
