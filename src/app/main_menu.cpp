// The main menu: its four buttons drawn, and the screen a click on one chooses.
#include "app/main_menu.h"

#include <array>

#include "platform/pc/screen_frame.h"
#include "text/draw_button.h"

namespace kwibo {
namespace {

// What each button leads to, in the order of kMenuButtonAreas.
constexpr std::array<NextScreen, kMenuButtonAreas.size()> kChoices{
    NextScreen::kGame, NextScreen::kHelp, NextScreen::kInfo, NextScreen::kExit};

}  // namespace

std::optional<NextScreen> MainMenuChoice(Point click) {
  for (std::size_t i = 0; i < kMenuButtonAreas.size(); ++i) {
    if (kMenuButtonAreas[i].Contains(click)) return kChoices[i];
  }
  return std::nullopt;
}

NextScreen ShowMainMenu(Program& program) {
  Screen& screen = program.screen;
  Mouse& mouse = program.mouse;
  ClearPlayArea(screen);
  screen.SetColour(vga::kBlack);
  for (std::size_t i = 0; i < kMenuButtonAreas.size(); ++i) {
    DrawButton(screen, program.glyphs, kMenuButtonAreas[i], program.texts.menu_buttons[i]);
  }
  mouse.MouseShow();
  for (;;) {
    program.narrator.MainMenuWaits(kMenuButtonAreas);
    // Every screen the menu leads to hides the cursor as its own first step.
    if (const auto choice = MainMenuChoice(mouse.MouseWaitClick())) return *choice;
  }
}

}  // namespace kwibo
