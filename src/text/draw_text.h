// DrawText and the number helpers its glyph bits go through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pc/screen.h"
#include "platform/util/geometry.h"
#include "text/glyph_table.h"

namespace kwibo {

// A byte string read as a big-endian number; 0 for the empty string.
double BytesToNumber(std::string_view bytes);

// The binary digits of a non-negative whole number, most significant first,
// without leading zeros; "0" for 0.
std::string NumberToBits(double value);

// How DrawText lays the characters. Any value besides the four draws upright,
// as kUpright does.
enum class TextOrientation : std::int16_t {
  kUpright = 0,      // left to right
  kTurnedRight = 1,  // 90 degrees clockwise: runs down the screen
  kTurnedLeft = 2,   // 90 degrees counter-clockwise: runs up the screen
  kUpsideDown = 3,   // 180 degrees: runs leftwards
};

// Draws text in the screen's foreground colour with a transparent background.
// Each character advances x by 8 * scale + spacing; x is changed in the
// caller's variable (negated first for kTurnedLeft and kUpsideDown).
void DrawText(Screen& screen, const GlyphTable& glyphs, std::string_view text, int& x, int y,
              int spacing, int scale, TextOrientation orientation);

// Upright text from a fixed position, as every screen draws it.
inline void DrawTextAt(Screen& screen, const GlyphTable& glyphs, std::string_view text, int x,
                       int y, int spacing, int scale) {
  DrawText(screen, glyphs, text, x, y, spacing, scale, TextOrientation::kUpright);
}

// A text and how it is drawn: upright from its pen position, with its spacing
// and scale. Every language's tables give each of their texts one.
struct PlacedText {
  std::string_view text;
  Point at;
  int spacing = 1;
  int scale = 1;
};

inline void DrawPlacedText(Screen& screen, const GlyphTable& glyphs, const PlacedText& placed) {
  DrawTextAt(screen, glyphs, placed.text, placed.at.x, placed.at.y, placed.spacing, placed.scale);
}

}  // namespace kwibo
