// The dice area between throws: five sixes and the status box.
#include "game/turn_display.h"

#include <string>

#include "dice/die_face.h"
#include "game/game_layout.h"
#include "text/draw_text.h"

namespace kwibo {

void DrawFiveSixes(Screen& screen) {
  // Only the picture changes: the dice values in the game state stay as last thrown.
  for (int die = 1; die <= kDiceCount; ++die) DrawDie(screen, 6, DieX(die), kDieY);
}

void ClearStatusBox(Screen& screen) {
  screen.FilledBox(kStatusBox.x1, kStatusBox.y1, kStatusBox.x2, kStatusBox.y2, vga::kLightGrey);
}

void DrawAskForThrow(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  screen.SetColour(vga::kYellow);
  DrawPlacedText(screen, glyphs, texts.ask_for_throw);
}

void ShowThrowNumber(Screen& screen, const GlyphTable& glyphs, int throw_count,
                     const ProgramTexts& texts) {
  // Wipes the request or the previous throw's number, whichever the box still shows.
  ClearStatusBox(screen);
  screen.SetColour(vga::kYellow);
  // The last digit of the count: the three throws read 1e, 2e and 3e GOOI.
  const std::string digit(1, std::to_string(throw_count).back());
  DrawTextAroundNumber(screen, glyphs, texts.throw_number, digit);
}

}  // namespace kwibo
