#pragma once

#include <string_view>

#include "platform/screen.h"
#include "text/glyph_table.h"

namespace kwibo {

// A push button as every screen draws it: a filled red rectangle, a yellow
// outline on the same corners, then its label in the current foreground colour.
struct Button {
  int x1, y1, x2, y2;
  std::string_view label;
  int label_x, label_y;
  int spacing, scale;
};

void DrawButton(Screen& screen, const GlyphTable& glyphs, const Button& button);

}  // namespace kwibo
