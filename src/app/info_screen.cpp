// The information screen: its texts and strip of dice, until a click.
#include "app/info_screen.h"

#include "dice/die_face.h"
#include "platform/pc/screen_frame.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

// The strip's dice, drawn from both ends inwards.
void DrawDiceStrip(Screen& screen) {
  for (int value = 1; value <= 6; ++value) {
    DrawDie(screen, value, 54 * value - 44, kDiceStrip.y1);
    DrawDie(screen, value, 658 - 54 * value, kDiceStrip.y1);
  }
}

void DrawInfo(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  screen.SetColour(vga::kRed);
  DrawPlacedText(screen, glyphs, kMakerName);
  screen.SetColour(vga::kBlack);
  DrawPlacedText(screen, glyphs, texts.info_country);
  // The lines below the maker's name are left empty: they draw nothing.
  DrawTextAt(screen, glyphs, "", 10, 110, 1, 1);
  DrawTextAt(screen, glyphs, "", 10, 126, 1, 1);
  DrawTextAt(screen, glyphs, "", 10, 142, 1, 1);
  screen.SetColour(vga::kRed);
  DrawTextAt(screen, glyphs, "", 10, 174, 1, 1);
  DrawTextAt(screen, glyphs, "", 10, 190, 1, 1);
  DrawTextAt(screen, glyphs, "", 10, 206, 1, 1);
  DrawDiceStrip(screen);
  screen.SetColour(vga::kBlack);
  DrawPlacedText(screen, glyphs, texts.info_programmer);
  DrawPlacedText(screen, glyphs, texts.info_contact);
  screen.SetColour(vga::kYellow);
  DrawPlacedText(screen, glyphs, texts.info_click);
}

}  // namespace

NextScreen ShowInfoScreen(Program& program) {
  Mouse& mouse = program.mouse;
  mouse.MouseHide();
  ClearPlayArea(program.screen);
  DrawInfo(program.screen, program.glyphs, program.texts);
  mouse.MouseShow();
  // Where the click lands does not matter: anywhere leads back to the menu.
  constexpr Rect kAnywhere{0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  program.narrator.InfoWaits(kMakerName, kAnywhere);
  mouse.MouseWaitClick();
  mouse.MouseHide();
  return NextScreen::kMainMenu;
}

}  // namespace kwibo
