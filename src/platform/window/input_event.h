// InputEvent: one of the program's own input events.
#pragma once

#include <cstdint>

#include "platform/util/geometry.h"

namespace kwibo {

// One of the program's own input events, as a backend makes it from its
// window's native events (SDL events, a page's pointer events).
struct InputEvent {
  enum class Kind : std::uint8_t {
    kPointerMoved,
    kButtonChanged,   // `button` went down or up
    kCloseRequested,  // the window's close button, a stop signal, the quit key
  };

  static constexpr InputEvent PointerMoved(Point at) { return {Kind::kPointerMoved, 0, false, at}; }
  static constexpr InputEvent ButtonChanged(std::uint16_t button, bool down, Point at) {
    return {Kind::kButtonChanged, button, down, at};
  }
  static constexpr InputEvent CloseRequested() { return {Kind::kCloseRequested}; }

  Kind kind = Kind::kPointerMoved;
  std::uint16_t button = 0;  // the button's bit in a button state
  bool down = false;
  // Where the pointer is, in screen pixels: outside the screen over the
  // window's bars.
  Point at{};
};

}  // namespace kwibo
