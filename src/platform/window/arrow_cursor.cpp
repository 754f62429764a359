// The arrow pointer's picture at a whole scale.
#include "platform/window/arrow_cursor.h"

#include <algorithm>

namespace kwibo {
namespace {

// The top byte is alpha: border and white are opaque, and any other character gives a clear pixel.
std::uint32_t Argb(char pixel) {
  switch (pixel) {
    case 'B':
      return 0xFF000000u;
    case 'W':
      return 0xFFFFFFFFu;
    default:
      return 0x00000000u;
  }
}

}  // namespace

CursorImage ArrowCursorImage(int scale) {
  // A scale below 1 would give an empty picture or a negative size.
  scale = std::max(scale, 1);
  CursorImage image{kArrowWidth * scale, kArrowHeight * scale, {}};
  image.argb.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Integer division repeats each source pixel: at scale 2, x = 2 and 3 both read column 1.
      image.argb.push_back(Argb(kArrowRows[y / scale][x / scale]));
    }
  }
  return image;
}

}  // namespace kwibo
