// The exit: leaves for text mode with the farewell line.
#pragma once

#include "app/program.h"

namespace kwibo {

// Leaves for text mode with the farewell line; returns the exit status: 0, or
// 1 when the farewell could not be written.
int ExitProgram(Program& program);

}  // namespace kwibo
