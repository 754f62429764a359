#pragma once

#include "platform/event_mouse_driver.h"
#include "platform/geometry.h"

namespace kwibo {

class SdlWindow;

// The system pointer over the window: window coordinates (of mouse events) to
// screen pixels, the pointer put over a screen pixel, and the pointer held
// over part of the screen. It follows the window's layout as it changes.
class WindowPointer {
 public:
  explicit WindowPointer(const SdlWindow& window) : window_(window) {}

  // The scale of the picture in window coordinates: the arrow cursor's scale.
  int scale() const;

  Point ScreenPixelAt(int window_x, int window_y) const;
  void Warp(Point at) const;
  void Confine(const MouseRange& range) const;

 private:
  Point WindowPointOf(Point at) const;

  const SdlWindow& window_;
};

}  // namespace kwibo
