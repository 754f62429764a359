#pragma once

#include "app/program.h"

namespace kwibo {

// Leaves for text mode with the farewell line and ends the program, status 0.
[[noreturn]] void ExitProgram(Program& program);

}  // namespace kwibo
