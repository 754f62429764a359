#pragma once

#include "app/program.h"

namespace kwibo {

// Leaves for text mode with the farewell line; returns the exit status, 0.
int ExitProgram(Program& program);

}  // namespace kwibo
