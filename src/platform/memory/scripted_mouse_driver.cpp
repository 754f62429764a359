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
  // The step must leave the queue before it is acted on: KeyPressed may push a release to the
  // front, which a later pop would remove instead.
  script_.pop_front();
  if (step.closes_window) throw QuitRequested{};
  if (step.key) return KeyPressed(*step.key);
  return {step.buttons, step.x, step.y};
}

PointerState ScriptedMouseDriver::KeyPressed(TargetKey key) {
  const PointerState now = pointer();
  if (shown_ == nullptr) return now;
  const std::optional<std::size_t> target = TargetForKey(*shown_, key, {now.x, now.y});
  if (!target) return now;
  const Point middle = Middle(shown_->targets[*target].area);
  if (key != TargetKey::kPress) return {now.buttons, middle.x, middle.y};
  // The release goes ahead of the steps already queued, so the next request reports it and one
  // press key answers two requests.
  script_.push_front({0, middle.x, middle.y});
  return {kLeftButton, middle.x, middle.y};
}

}  // namespace kwibo
