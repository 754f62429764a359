#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"
#include "platform/window_scale.h"

namespace kwibo {

// 32-bit pixels in memory, one row every `pitch` bytes (a window surface's).
struct PixelRows {
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// The 16 palette entries as the rows' own 32-bit pixel values.
using PixelColours = std::array<std::uint32_t, 16>;

// Puts the screen into the rows through the colour table, every screen pixel a
// scale x scale square, the picture's top left corner at the viewport's x, y.
// Whatever falls outside the rows is left out: a window can be smaller than
// the picture (a window manager may ignore the minimum size). Pixels around the
// picture are not touched.
void DrawScaledPicture(const Screen& screen, const PixelColours& colours, const Viewport& viewport,
                       const PixelRows& rows);

}  // namespace kwibo
