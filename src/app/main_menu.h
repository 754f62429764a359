// The main menu's buttons and the screen a click on them chooses.
#pragma once

#include <array>
#include <optional>

#include "app/next_screen.h"
#include "app/program.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The buttons from top to bottom: play, help, info, exit; their labels are
// the texts' menu_buttons.
inline constexpr std::array<Rect, 4> kMenuButtonAreas{{
    {170, 70, 470, 120},
    {170, 150, 470, 200},
    {170, 230, 470, 280},
    {170, 310, 470, 360},
}};

// The screen a click on the main menu chooses; none off the buttons. Each
// button takes its whole drawn rectangle, outline included.
std::optional<NextScreen> MainMenuChoice(Point click);

// Draws the menu anew and waits until one of its four buttons is clicked.
NextScreen ShowMainMenu(Program& program);

}  // namespace kwibo
