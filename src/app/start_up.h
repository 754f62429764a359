// Start-up, from the first step to the main menu.
#pragma once

#include <optional>

#include "app/program.h"

namespace kwibo {

// From the first step to the main menu: seeds the random numbers, opens the
// screen, resets the mouse, draws the frame and loads the font. Returns the exit
// status, 1, when the program must end here (no mouse, no usable font file);
// nothing when the main menu comes next.
std::optional<int> StartUp(Program& program);

}  // namespace kwibo
