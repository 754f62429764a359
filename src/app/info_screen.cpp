#include "app/info_screen.h"

#include "dice/die_face.h"
#include "platform/pc/screen_frame.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

constexpr const char* kProgrammerLine = "Programmeur: het DWO-SOFTWARE team";
constexpr const char* kContactLine = "Contact: er is geen adres om naar te schrijven.";

// Twelve dice from x 10 to 630, 1 to 6 and back to 1, drawn from both ends inwards.
void DrawDiceStrip(Screen& screen) {
  constexpr int kTop = 238;
  for (int value = 1; value <= 6; ++value) {
    DrawDie(screen, value, 54 * value - 44, kTop);
    DrawDie(screen, value, 658 - 54 * value, kTop);
  }
}

void DrawInfo(Screen& screen, const GlyphTable& glyphs) {
  screen.SetColour(vga::kRed);
  DrawTextAt(screen, glyphs, "DWO-SOFTWARE", 50, 50, 3, 4);
  screen.SetColour(vga::kBlack);
  DrawTextAt(screen, glyphs, "NEDERLAND", 500, 84, 1, 1);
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
  DrawTextAt(screen, glyphs, kProgrammerLine, 10, 286, 1, 1);
  DrawTextAt(screen, glyphs, kContactLine, 10, 302, 1, 1);
  screen.SetColour(vga::kYellow);
  DrawTextAt(screen, glyphs, "<< KLIK DE MUIS OM NAAR MENU TE GAAN >>", 158, 440, 1, 1);
}

}  // namespace

NextScreen ShowInfoScreen(Program& program) {
  Mouse& mouse = program.mouse;
  mouse.MouseHide();
  ClearPlayArea(program.screen);
  DrawInfo(program.screen, program.glyphs);
  mouse.MouseShow();
  // Where the click lands does not matter: anywhere leads back to the menu.
  constexpr Area kAnywhere{0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  program.machine.ClickTargets(&kAnywhere, 1);
  mouse.MouseWaitClick();
  mouse.MouseHide();
  return NextScreen::kMainMenu;
}

}  // namespace kwibo
