// InputQueue: the window's input events, posted by the backend, popped by the driver.
#pragma once

#include <deque>
#include <optional>

#include "platform/window/input_event.h"

namespace kwibo {

// A window's input events in the order they arrived. The backend posts each
// one as it turns a native event into it; the mouse driver pops them when it
// looks at the player's input, and nothing else takes them out.
class InputQueue {
 public:
  void Post(const InputEvent& event) { events_.push_back(event); }
  // The oldest event posted and not yet popped; nothing when there is none.
  std::optional<InputEvent> Pop() {
    if (events_.empty()) return std::nullopt;
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
  }

 private:
  std::deque<InputEvent> events_;
};

}  // namespace kwibo
