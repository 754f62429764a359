// The mouse driver fed by a window's input events.
#include "platform/window/event_mouse_driver.h"

#include <optional>

#include "platform/contract/program_error.h"

namespace kwibo {

void EventMouseDriver::ApplyPostedEvents() {
  while (const std::optional<InputEvent> event = input_.Pop()) Apply(*event);
}

void EventMouseDriver::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kPointerMoved:
      ApplyMove(event.at);
      return;
    case InputEvent::Kind::kButtonChanged:
      ApplyButton(event.button, event.down, event.at);
      return;
    case InputEvent::Kind::kCloseRequested:
      throw QuitRequested{};
  }
}

void EventMouseDriver::ApplyMove(Point at) {
  Arrived({Latest().buttons, at.x, at.y}, false);
}

void EventMouseDriver::ApplyButton(std::uint16_t button, bool down, Point at) {
  // A button pressed or released beside the screen (over the window's bars,
  // or outside the window) is not a click on it: were it taken, clamped to
  // the edge, it would act on whatever lies there. Only the pointer moves; a
  // press held from the screen stays held until a release over the screen.
  if (!kWholeScreen.Contains(at)) {
    ApplyMove(at);
    return;
  }
  const std::uint16_t held = Latest().buttons;
  const std::uint16_t buttons = down ? held | button : held & ~button;
  Arrived({buttons, at.x, at.y}, buttons != held);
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
    window_.PostArrivedEvents();
    ApplyPostedEvents();
    changes_.clear();
    latest_ = pointer();
    return latest_;
  }
  while (changes_.empty()) {
    window_.AwaitPlayer();
    ApplyPostedEvents();
  }
  const PointerState next = changes_.front();
  changes_.pop_front();
  return next;
}

}  // namespace kwibo
