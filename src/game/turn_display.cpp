#include "game/turn_display.h"

#include <string>

#include "dice/die_face.h"
#include "game/game_layout.h"
#include "text/draw_text.h"

namespace kwibo {

void DrawFiveSixes(Screen& screen) {
  for (int die = 1; die <= kDiceCount; ++die) DrawDie(screen, 6, DieX(die), kDieY);
}

void ClearStatusBox(Screen& screen) {
  screen.FilledBox(kStatusBox.x1, kStatusBox.y1, kStatusBox.x2, kStatusBox.y2, vga::kLightGrey);
}

void DrawAskForThrow(Screen& screen, const GlyphTable& glyphs) {
  screen.SetColour(vga::kYellow);
  DrawTextAt(screen, glyphs, "DOE EEN WORP", kAskX, kStatusY, 2, 2);
}

void ShowThrowNumber(Screen& screen, const GlyphTable& glyphs, int throw_count) {
  ClearStatusBox(screen);
  screen.SetColour(vga::kYellow);
  // The last digit of the count: the three throws read 1e, 2e and 3e GOOI.
  const std::string text = std::to_string(throw_count).back() + std::string("e GOOI");
  DrawTextAt(screen, glyphs, text, 420, kStatusY, 4, 3);
}

}  // namespace kwibo
