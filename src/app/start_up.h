#pragma once

#include "app/program.h"

namespace kwibo {

// From the first step to the main menu: seeds the random numbers, opens the
// screen, resets the mouse, draws the frame and loads the font. Ends the program
// (ProgramEnd, status 1) when there is no mouse or no usable font file.
void StartUp(Program& program);

}  // namespace kwibo
