/*
 * Turns the game's die face into icons, as RGBA pixels or as SVG text. Both start from the same
 * small screen with the die drawn at its top left corner, and both take their margin from
 * DiePixels, so the two forms line up. DieIcon resamples the face with weights from SharesOf,
 * while DieSvg merges equal pixels into rectangles and needs no resampling.
 */
#include "die_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "dice/die_face.h"
#include "platform/screen.h"
#include "platform/vga_palette.h"

namespace kwibo::tools {
namespace {

// The pixels the die takes in each icon: 27/32 of the icon, rounded so that
// the margins stay whole, and the icons of 32 to 256 pixels scale it by 1, 2,
// 4 and 8.
int DiePixels(int size) {
  // At 16 and 48 pixels 27/32 would give 13.5 and 40.5. With 14 and 40 the margins are 1 and 4
  // pixels on each side.
  switch (size) {
    case 16:
      return 14;
    case 48:
      return 40;
    default:
      return size * kDieSize / 32;
  }
}

Screen DieFace() {
  Screen screen;
  DrawDie(screen, 5, 0, 0);
  return screen;
}

// How much of each die pixel one icon pixel covers, along one axis.
using Shares = std::vector<std::pair<int, double>>;
// The icon pixel is projected back onto the die, and each die pixel's share is its part of that
// span, so the shares add up to 1. With 14 die pixels, icon pixel 1 spans 1.93 to 3.86 and takes
// about 0.04 of die pixel 1, 0.52 of pixel 2 and 0.44 of pixel 3.
Shares SharesOf(int icon_pixel, int die_pixels) {
  const double from = static_cast<double>(icon_pixel) * kDieSize / die_pixels;
  const double to = static_cast<double>(icon_pixel + 1) * kDieSize / die_pixels;
  Shares shares;
  // The bound on kDieSize keeps a span end that rounds to slightly above the die's edge from
  // adding a column or row outside the face.
  for (int pixel = static_cast<int>(std::floor(from)); pixel < to && pixel < kDieSize; ++pixel) {
    const double covered = std::min<double>(pixel + 1, to) - std::max<double>(pixel, from);
    if (covered > 0) shares.emplace_back(pixel, covered / (to - from));
  }
  return shares;
}

std::string HexColour(Colour colour) {
  const Rgb& rgb = kVgaPalette[colour];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

}  // namespace

Picture DieIcon(int size) {
  const Screen die = DieFace();
  const int die_pixels = DiePixels(size);
  const int margin = (size - die_pixels) / 2;
  // The vector starts as zeros, so the margin pixels, which the loops never write, stay fully
  // transparent.
  Picture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < die_pixels; ++y) {
    const Shares rows = SharesOf(y, die_pixels);
    for (int x = 0; x < die_pixels; ++x) {
      const Shares columns = SharesOf(x, die_pixels);
      double red = 0, green = 0, blue = 0;
      for (const auto& [row, row_share] : rows) {
        for (const auto& [column, column_share] : columns) {
          const Rgb& rgb = kVgaPalette[die.At(column, row)];
          // A die pixel's weight is its row share times its column share. These weights add up to
          // 1 over the covered area, so a plain area keeps its exact colour after rounding.
          red += rgb.r * row_share * column_share;
          green += rgb.g * row_share * column_share;
          blue += rgb.b * row_share * column_share;
        }
      }
      const auto at = static_cast<std::size_t>(((y + margin) * size + x + margin) * 4);
      picture.rgba[at] = static_cast<std::uint8_t>(std::lround(red));
      picture.rgba[at + 1] = static_cast<std::uint8_t>(std::lround(green));
      picture.rgba[at + 2] = static_cast<std::uint8_t>(std::lround(blue));
      picture.rgba[at + 3] = 255;
    }
  }
  return picture;
}

std::string DieSvg() {
  const Screen die = DieFace();
  // The spare 5 units halve to 2 in integer division. A viewBox starting at -2 lets the rectangles
  // use die coordinates directly and still puts the die where the 32-pixel picture has it.
  const int margin = (32 - DiePixels(32)) / 2;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"" +
      std::to_string(-margin) + " " + std::to_string(-margin) +
      " 32 32\" shape-rendering=\"crispEdges\">\n";
  // Each run of one colour along a row, taken down as far as the rows below
  // repeat it exactly.
  std::vector<std::vector<bool>> drawn(kDieSize, std::vector<bool>(kDieSize, false));
  for (int y = 0; y < kDieSize; ++y) {
    for (int x = 0; x < kDieSize; ++x) {
      if (drawn[y][x]) continue;
      const Colour colour = die.At(x, y);
      int width = 1;
      // The run also stops at a pixel that an earlier, taller rectangle has taken, so rectangles
      // never overlap.
      while (x + width < kDieSize && !drawn[y][x + width] && die.At(x + width, y) == colour) {
        ++width;
      }
      auto repeats = [&](int row) {
        for (int column = x; column < x + width; ++column) {
          if (drawn[row][column] || die.At(column, row) != colour) return false;
        }
        return true;
      };
      int height = 1;
      while (y + height < kDieSize && repeats(y + height)) ++height;
      for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) drawn[row][column] = true;
      }
      svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
             HexColour(colour) + "\"/>\n";
    }
  }
  return svg + "</svg>\n";
}

}  // namespace kwibo::tools
