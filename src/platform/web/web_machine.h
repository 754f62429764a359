// RunInBrowser: the program in the page.
#pragma once

#include <functional>

#include "platform/contract/machine.h"

namespace kwibo {

// Runs the program in the page (web/README.md): the screen on its canvas,
// the mouse from its pointer events, the speaker on its sound, the console on
// its terminal. Returns the program's exit status, and tells the page.
int RunInBrowser(const std::function<int(Machine&)>& program);

}  // namespace kwibo
