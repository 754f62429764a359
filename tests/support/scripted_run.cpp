#include "support/scripted_run.h"

#include "app/screen_loop.h"
#include "platform/memory/scripted_mouse_driver.h"

namespace kwibo::testing {

void ScriptedRun::Run() {
  try {
    status = RunProgram(machine);
  } catch (const ScriptExhausted&) {
    status.reset();
  }
}

}  // namespace kwibo::testing
