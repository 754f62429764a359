// Push buttons as every screen draws them.
#include "text/draw_button.h"

namespace kwibo {

void DrawButton(Screen& screen, const GlyphTable& glyphs, const Rect& area,
                const PlacedText& label) {
  screen.FilledBox(area.x1, area.y1, area.x2, area.y2, vga::kRed);
  screen.Box(area.x1, area.y1, area.x2, area.y2, vga::kYellow);
  DrawPlacedText(screen, glyphs, label);
}

}  // namespace kwibo
