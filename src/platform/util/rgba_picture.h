// RgbaPicture: an 8-bit RGBA picture.
#pragma once

#include <cstdint>
#include <vector>

namespace kwibo {

// An 8-bit RGBA picture, row by row from the top, four bytes a pixel.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace kwibo
