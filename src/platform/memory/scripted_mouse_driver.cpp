// The scripted mouse: the script's steps as the answers to button-state requests.
#include "platform/memory/scripted_mouse_driver.h"

namespace kwibo {

void ScriptedMouseDriver::Click(int x, int y) {
  Append({kLeftButton, x, y});
  Append({0, x, y});
}

PointerState ScriptedMouseDriver::NextButtonState(bool /*wait_begins*/) {
  if (script_.empty()) throw ScriptExhausted{};
  const MouseStep step = script_.front();
  script_.pop_front();
  if (step.closes_window) throw QuitRequested{};
  return {step.buttons, step.x, step.y};
}

}  // namespace kwibo
