#pragma once

#include <optional>

#include "app/next_screen.h"
#include "app/program.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The screen a click on the main menu chooses; none off the buttons. Each
// button takes its whole drawn rectangle, outline included.
std::optional<NextScreen> MainMenuChoice(Point click);

// Draws the menu anew and waits until one of its four buttons is clicked.
NextScreen ShowMainMenu(Program& program);

}  // namespace kwibo
