#include "text/draw_button.h"

#include "text/draw_text.h"

namespace kwibo {

void DrawButton(Screen& screen, const GlyphTable& glyphs, const Button& button) {
  screen.FilledBox(button.x1, button.y1, button.x2, button.y2, vga::kRed);
  screen.Box(button.x1, button.y1, button.x2, button.y2, vga::kYellow);
  DrawTextAt(screen, glyphs, button.label, button.label_x, button.label_y, button.spacing,
             button.scale);
}

}  // namespace kwibo
