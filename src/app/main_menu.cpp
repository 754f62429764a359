#include "app/main_menu.h"

#include <array>

#include "platform/pc/screen_frame.h"
#include "text/draw_button.h"

namespace kwibo {
namespace {

struct MenuButton {
  Button button;
  NextScreen choice;
};

constexpr std::array<MenuButton, 4> kButtons{{
    {{{170, 70, 470, 120}, "SPELEN", {257, 82}, 3, 2}, NextScreen::kGame},
    {{{170, 150, 470, 200}, "HELP", {283, 162}, 3, 2}, NextScreen::kHelp},
    {{{170, 230, 470, 280}, "INFO", {283, 242}, 3, 2}, NextScreen::kInfo},
    {{{170, 310, 470, 360}, "EINDE", {275, 322}, 3, 2}, NextScreen::kExit},
}};

constexpr std::array<Area, kButtons.size()> kButtonAreas = [] {
  std::array<Area, kButtons.size()> areas{};
  for (std::size_t i = 0; i < kButtons.size(); ++i) areas[i] = kButtons[i].button.area;
  return areas;
}();

}  // namespace

std::optional<NextScreen> MainMenuChoice(Point click) {
  for (const auto& [button, choice] : kButtons) {
    if (button.area.Contains(click)) return choice;
  }
  return std::nullopt;
}

NextScreen ShowMainMenu(Program& program) {
  Screen& screen = program.screen;
  Mouse& mouse = program.mouse;
  ClearPlayArea(screen);
  screen.SetColour(vga::kBlack);
  for (const auto& entry : kButtons) DrawButton(screen, program.glyphs, entry.button);
  mouse.MouseShow();
  program.machine.ClickTargets(kButtonAreas.data(), kButtonAreas.size());
  for (;;) {
    // Every screen the menu leads to hides the cursor as its own first step.
    if (const auto choice = MainMenuChoice(mouse.MouseWaitClick())) return *choice;
  }
}

}  // namespace kwibo
