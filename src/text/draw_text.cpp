// DrawText: a string in the bitmap font, at a scale and a spacing.
#include "text/draw_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kwibo {
namespace {

constexpr int kGlyphColumns = 8;
constexpr int kGlyphRows = 16;
constexpr std::size_t kGroupBytes = 4;
constexpr std::size_t kGroupDigits = 32;
// The four groups of digits cover the cell.
static_assert(kGlyphColumns * kGlyphRows == static_cast<int>(4 * kGroupDigits));

// The 128 digits of a glyph: four groups of four bytes, each read as a number
// and written out as 32 binary digits. Row by row from the top, each row from
// the left. The digits are written in place, with no call per digit, into a
// fixed array that needs no clean-up: in the browser's build every call that
// may throw (a string growing) made while something is left to clean up goes
// out and back through a JavaScript trampoline, and the menu alone draws some
// 4000 digits and 140 glyphs before its first picture.
using GlyphDigitString = std::array<char, 4 * kGroupDigits>;

GlyphDigitString GlyphDigits(const std::string& glyph) {
  GlyphDigitString digits;
  digits.fill('0');
  for (std::size_t group = 0; group < 4; ++group) {
    const std::size_t first = group * kGroupBytes;
    const std::string_view bytes = first < glyph.size()
                                       ? std::string_view(glyph).substr(first, kGroupBytes)
                                       : std::string_view();
    const std::string bits = NumberToBits(BytesToNumber(bytes));
    // Right-aligned in its group of 32.
    std::copy(
        bits.begin(), bits.end(),
        digits.begin() + static_cast<std::ptrdiff_t>((group + 1) * kGroupDigits - bits.size()));
  }
  return digits;
}

// One set bit of the cell, at column c and row r (both from 1), with the pen at p.
void DrawCell(Screen& screen, int c, int r, int p, int y, int w, int scale,
              TextOrientation orientation) {
  const int s = scale;
  if (scale == 1) {
    switch (orientation) {
      case TextOrientation::kTurnedRight:
        screen.Pixel(y - r, p + c);
        return;
      case TextOrientation::kTurnedLeft:
        screen.Pixel(y + r, w - p - c);
        return;
      case TextOrientation::kUpsideDown:
        screen.Pixel(w - p - c, y + 16 - r);
        return;
      default:
        screen.Pixel(p + c, y + r);
        return;
    }
  }
  switch (orientation) {
    case TextOrientation::kTurnedRight:
      screen.FilledBox(y - s * (r - 1), p + s * (c - 1), y - s * r, p + s * c);
      return;
    case TextOrientation::kTurnedLeft:
      screen.FilledBox(y + s * (r - 1), w - p - s * (c - 1), y + s * r, w - p - s * c);
      return;
    case TextOrientation::kUpsideDown:
      screen.FilledBox(w - p - s * (c - 1), y + 16 * s - s * r - s, w - p - s * c,
                       y + 16 * s - s * r);
      return;
    default:
      screen.FilledBox(p + s * (c - 1), y + s * (r - 1), p + s * c, y + s * r);
      return;
  }
}

}  // namespace

double BytesToNumber(std::string_view bytes) {
  double number = 0;
  for (const char byte : bytes) number = number * 256 + static_cast<unsigned char>(byte);
  return number;
}

std::string NumberToBits(double value) {
  if (value <= 0) return "0";
  // The digit count by whole-number arithmetic, exact at every power of two.
  auto whole = static_cast<std::uint64_t>(value);
  int digits = 0;
  for (std::uint64_t rest = whole; rest != 0; rest >>= 1) ++digits;
  // In place, as the glyph's digits are.
  std::string bits(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    const std::uint64_t place = std::uint64_t{1} << i;
    if (whole >= place) {
      bits[static_cast<std::size_t>(digits - 1 - i)] = '1';
      whole -= place;
    }
  }
  return bits;
}

void DrawText(Screen& screen, const GlyphTable& glyphs, std::string_view text, int& x, int y,
              int spacing, int scale, TextOrientation orientation) {
  if (orientation == TextOrientation::kTurnedLeft || orientation == TextOrientation::kUpsideDown) {
    x = -x;
  }
  // W of the turned forms multiplies the spacing by the scale too.
  const int width = static_cast<int>(text.size()) * (spacing + kGlyphColumns) * scale;
  for (const char code : text) {
    const GlyphDigitString digits = GlyphDigits(glyphs[static_cast<unsigned char>(code)]);
    int column = 0;
    int row = 1;
    for (const char digit : digits) {
      if (++column == kGlyphColumns + 1) {
        column = 1;
        ++row;
      }
      if (digit == '1') DrawCell(screen, column, row, x, y, width, scale, orientation);
    }
    x += kGlyphColumns * scale + spacing;
  }
}

}  // namespace kwibo
