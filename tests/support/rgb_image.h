#pragma once

#include <cstddef>
#include <vector>

#include "platform/pc/vga_palette.h"

namespace kwibo::testing {

// A picture of 8-bit RGB pixels, as a window's screenshot gives it.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row after row
  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace kwibo::testing
