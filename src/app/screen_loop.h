// The screen loop, and the whole program on a given machine.
#pragma once

#include <string>

#include "app/program.h"
#include "platform/contract/machine.h"

namespace kwibo {

// Runs the screens one after another from a single loop, so nothing nests
// however long the user plays, until the exit; returns its status.
int RunScreens(Program& program);

// The whole program on the given machine, with the given font file, in the
// given language; returns the exit status. Errors of the machine itself
// (ProgramError) are left to the caller.
int RunProgram(Machine& machine, const std::string& font_file = kFontFileName,
               const Language& language = DefaultLanguage());

}  // namespace kwibo
