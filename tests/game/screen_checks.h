#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "platform/pc/screen.h"
#include "support/dice_reader.h"
#include "text/draw_text.h"
#include "text/glyph_table.h"

namespace kwibo::testing {

// A font whose every glyph but the blank is the corner of its cell, the top row
// and the left column, with the character's own code in its second row. Text
// drawn with it shows exactly where each non-blank character starts (a
// character at (x, y) inks (x + 1, y + 1) and the pixels right of it and below
// it), and different characters differ.
inline GlyphTable CornerGlyphs() {
  GlyphTable glyphs;
  for (int code = 0; code < 256; ++code) {
    std::string glyph(16, '\x80');
    glyph[0] = '\xFF';
    glyph[1] = static_cast<char>(code | 0x80);
    glyphs[static_cast<std::size_t>(code)] = glyph;
  }
  glyphs[' '] = std::string(16, '\0');
  return glyphs;
}

// Whether the screen shows exactly `text` drawn at (x, y): every pixel the text
// inks has `colour`, and no other pixel of its cells has it.
inline ::testing::AssertionResult ShowsText(const Screen& screen, const GlyphTable& glyphs,
                                            std::string_view text, int x, int y, int spacing,
                                            int scale, Colour colour) {
  Screen reference;
  reference.Clear();
  reference.SetColour(vga::kWhite);
  DrawTextAt(reference, glyphs, text, x, y, spacing, scale);
  // The cells: at scale 1 a glyph's pixels start one right of and below the pen.
  const int first = scale == 1 ? 1 : 0;
  const int count = static_cast<int>(text.size());
  const int right = x + (count - 1) * (8 * scale + spacing) + 8 * scale;
  const int bottom = y + 16 * scale;
  for (int py = y + first; py <= bottom; ++py) {
    for (int px = x + first; px <= right; ++px) {
      const bool ink = reference.At(px, py) == vga::kWhite;
      if (ink != (screen.At(px, py) == colour)) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << "," << y << "): pixel (" << px << "," << py
               << ") has colour " << int{screen.At(px, py)} << (ink ? ", ink expected" : "");
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kwibo::testing
