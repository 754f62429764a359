#include "platform/scaled_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kwibo {
namespace {

std::uint32_t* RowAt(const PixelRows& rows, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rows.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * rows.pitch);
}

// One output row, columns first..last-1, from the screen row `source`.
// `skipped` is how much of the first screen pixel lies left of `first`.
void DrawRow(const Colour* source, const PixelColours& colours, int scale, int skipped,
             std::uint32_t* out, std::uint32_t* end) {
  if (scale == 1) {
    while (out < end) *out++ = colours[*source++ & 0x0F];
    return;
  }
  int width = scale - skipped;
  while (out < end) {
    const int count = static_cast<int>(std::min<std::ptrdiff_t>(width, end - out));
    out = std::fill_n(out, count, colours[*source++ & 0x0F]);
    width = scale;
  }
}

}  // namespace

void DrawScaledPicture(const Screen& screen, const PixelColours& colours, const Viewport& viewport,
                       const PixelRows& rows) {
  const int scale = std::max(1, viewport.scale);
  const int left = std::max(0, viewport.x);
  const int top = std::max(0, viewport.y);
  const int right = std::min(rows.width, viewport.x + Screen::kWidth * scale);
  const int bottom = std::min(rows.height, viewport.y + Screen::kHeight * scale);
  if (left >= right || top >= bottom) return;

  const int first_column = (left - viewport.x) / scale;
  const int skipped = (left - viewport.x) % scale;
  const std::size_t row_bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  const Colour* pixels = screen.pixels().data();
  int drawn_source_row = -1;
  const std::uint32_t* drawn = nullptr;
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* out = RowAt(rows, y) + left;
    const int source_row = (y - viewport.y) / scale;
    if (source_row == drawn_source_row) {
      // The same screen row as the one above: copy it rather than look up every pixel again.
      std::memcpy(out, drawn, row_bytes);
      continue;
    }
    DrawRow(pixels + static_cast<std::size_t>(source_row) * Screen::kWidth + first_column, colours,
            scale, skipped, out, out + (right - left));
    drawn_source_row = source_row;
    drawn = out;
  }
}

}  // namespace kwibo
