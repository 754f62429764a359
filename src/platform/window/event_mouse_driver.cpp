#include "platform/window/event_mouse_driver.h"

namespace kwibo {

void EventMouseDriver::PointerMoved(int x, int y) {
  Arrived({Latest().buttons, x, y}, false);
}

void EventMouseDriver::ButtonChanged(std::uint16_t button, bool down, int x, int y) {
  // A button pressed or released beside the screen (over the window's bars,
  // or outside the window) is not a click on it: were it taken, clamped to
  // the edge, it would act on whatever lies there. Only the pointer moves; a
  // press held from the screen stays held until a release over the screen.
  const bool on_screen = x >= 0 && x < Screen::kWidth && y >= 0 && y < Screen::kHeight;
  if (!on_screen) {
    PointerMoved(x, y);
    return;
  }
  const std::uint16_t held = Latest().buttons;
  const std::uint16_t buttons = down ? held | button : held & ~button;
  Arrived({buttons, x, y}, buttons != held);
}

void EventMouseDriver::Arrived(const PointerState& state, bool buttons_changed) {
  if (!waiting()) {
    Follow(state);
    return;
  }
  latest_ = state;
  if (buttons_changed) changes_.push_back(state);
}

PointerState EventMouseDriver::NextButtonState(bool wait_begins) {
  if (wait_begins) {
    // Catch up with what arrived meanwhile, then take the state as it stands.
    window_.HandlePendingEvents();
    changes_.clear();
    latest_ = pointer();
    return latest_;
  }
  while (changes_.empty()) window_.WaitForEvents();
  const PointerState next = changes_.front();
  changes_.pop_front();
  return next;
}

}  // namespace kwibo
