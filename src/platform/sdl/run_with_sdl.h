// RunWithSdl: the program on the desktop.
#pragma once

#include <functional>

#include "platform/contract/machine.h"
#include "platform/contract/machine_observer.h"
#include "platform/window/window_settings.h"

namespace kwibo {

// Runs the program on the desktop: an SDL window, mouse and audio device.
// Returns the program's exit status; when no window can be opened at all it
// says why on standard error and returns 1.
int RunWithSdl(const std::function<int(Machine&)>& program, WindowSettings settings);
// The same, the observer told of what the machine does as it happens.
int RunWithSdl(const std::function<int(Machine&)>& program, WindowSettings settings,
               MachineObserver& observer);

}  // namespace kwibo
