#pragma once

#include "platform/program_error.h"

namespace kwibo {

// Thrown to end the program: it unwinds to main, so the window and the audio
// device are closed by their owners on the way out, and main returns the status.
struct ProgramEnd {
  int status;
};

}  // namespace kwibo
