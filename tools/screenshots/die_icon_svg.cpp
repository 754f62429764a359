/*
 * Writes the die face as SVG text by covering it with one-colour rectangles. The scan goes row by
 * row and grows each uncovered pixel first to the right, then downwards. The drawn grid records
 * what is covered, so each die pixel ends up in exactly one rectangle.
 */
#include "die_icon_svg.h"

#include <cstdio>
#include <vector>

#include "app/die_icon.h"
#include "dice/die_face.h"
#include "platform/pc/screen.h"
#include "platform/pc/vga_palette.h"

namespace kwibo::tools {
namespace {

std::string HexColour(Colour colour) {
  const Rgb& rgb = kVgaPalette[colour];
  // Room for '#', two hex digits per channel and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

}  // namespace

std::string DieSvg() {
  const Screen die = DieIconFace();
  const int margin = (32 - DieIconDiePixels(32)) / 2;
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
      while (x + width < kDieSize && !drawn[y][x + width] && die.At(x + width, y) == colour) {
        ++width;
      }
      // A row counts only if the full width matches and is still free; a partial match would break
      // the rectangle.
      auto repeats = [&](int row) {
        for (int column = x; column < x + width; ++column) {
          if (drawn[row][column] || die.At(column, row) != colour) return false;
        }
        return true;
      };
      // For example, a run 3 wide at x 4, y 2 that rows 3 and 4 repeat but row 5 does not becomes
      // one rectangle of width 3 and height 3.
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
