// A push button as every screen draws it, and its click area.
#pragma once

#include "platform/pc/screen.h"
#include "platform/util/geometry.h"
#include "text/draw_text.h"
#include "text/glyph_table.h"

namespace kwibo {

// A push button as every screen draws it: a filled red rectangle, a yellow
// outline on the same corners, then its label in the current foreground colour.
void DrawButton(Screen& screen, const GlyphTable& glyphs, const Rect& area,
                const PlacedText& label);

// The button without its outline: the click area of the buttons whose yellow
// edge does not count.
constexpr Rect InsideOutline(const Rect& area) {
  return {area.x1 + 1, area.y1 + 1, area.x2 - 1, area.y2 - 1};
}

}  // namespace kwibo
