#pragma once

#include "app/program.h"
#include "platform/machine.h"

namespace kwibo {

// Runs the screens one after another from a single loop, so nothing nests
// however long the user plays. Returns only by ProgramEnd.
[[noreturn]] void RunScreens(Program& program);

// The whole program on the given machine; returns the exit status.
int RunProgram(Machine& machine);

}  // namespace kwibo
