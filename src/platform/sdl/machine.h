#pragma once

#include <functional>

#include "platform/machine.h"

namespace kwibo {

// Runs the program on the real machine: an SDL window, mouse and audio device.
// Returns the program's exit status; when no window can be opened at all it
// says why on standard error and returns 1.
int RunWithSdl(const std::function<int(Machine&)>& program);

}  // namespace kwibo
