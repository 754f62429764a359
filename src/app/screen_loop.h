#pragma once

#include <string>

#include "app/program.h"
#include "platform/machine.h"

namespace kwibo {

// Runs the screens one after another from a single loop, so nothing nests
// however long the user plays. Returns only by ProgramEnd.
[[noreturn]] void RunScreens(Program& program);

// The whole program on the given machine, with the given font file; returns
// the exit status.
int RunProgram(Machine& machine, const std::string& font_file = kFontFileName);

}  // namespace kwibo
