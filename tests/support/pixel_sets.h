#pragma once

#include <algorithm>
#include <set>
#include <utility>

#include "platform/pc/screen.h"

namespace kwibo::testing {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the screen that has the colour.
inline PixelSet PixelsWithColour(const Screen& screen, Colour colour) {
  PixelSet pixels;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.At(x, y) == colour) pixels.insert({x, y});
    }
  }
  return pixels;
}

// The pixels of the rectangle between two corners, both included.
inline PixelSet Rectangle(int x1, int y1, int x2, int y2) {
  PixelSet pixels;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) pixels.insert({x, y});
  }
  return pixels;
}

}  // namespace kwibo::testing
