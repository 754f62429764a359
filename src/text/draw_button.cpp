#include "text/draw_button.h"

#include "text/draw_text.h"

namespace kwibo {

void DrawButton(Screen& screen, const GlyphTable& glyphs, const Button& button) {
  const Rect& area = button.area;
  screen.FilledBox(area.x1, area.y1, area.x2, area.y2, vga::kRed);
  screen.Box(area.x1, area.y1, area.x2, area.y2, vga::kYellow);
  DrawTextAt(screen, glyphs, button.label, button.label_at.x, button.label_at.y, button.spacing,
             button.scale);
}

}  // namespace kwibo
