#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "text/glyph_table.h"

namespace kwibo {

// A byte string read as a big-endian number; 0 for the empty string.
double BytesToNumber(std::string_view bytes);

// The binary digits of a non-negative whole number, most significant first,
// without leading zeros; "0" for 0.
std::string NumberToBits(double value);

// Draws text in the screen's foreground colour with a transparent background.
// Each character advances x by 8 * scale + spacing; x is changed in the
// caller's variable (negated first for orientations 2 and 3). Orientation 1
// turns the text 90 degrees clockwise, 2 counter-clockwise, 3 by 180 degrees;
// any other value draws it upright.
void DrawText(Screen& screen, const GlyphTable& glyphs, std::string_view text, int& x, int y,
              int spacing, int scale, int orientation);

// Upright text from a fixed position, as every screen draws it.
inline void DrawTextAt(Screen& screen, const GlyphTable& glyphs, std::string_view text, int x,
                       int y, int spacing, int scale) {
  DrawText(screen, glyphs, text, x, y, spacing, scale, 0);
}

}  // namespace kwibo
