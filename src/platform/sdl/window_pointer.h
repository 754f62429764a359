// WindowPointer: the system pointer over the window.
#pragma once

#include "platform/util/geometry.h"

namespace kwibo {

class SdlWindow;

// The system pointer over the window: window coordinates (of mouse events) to
// screen pixels, the pointer put over a screen pixel, and the pointer held
// over part of the screen. It follows the window's layout as it changes.
//
// Where the desktop lets no program place the pointer, nor hold it to part of
// a window (Wayland), the pointer can be locked instead: hidden and kept in
// place by the desktop, its motions left for the program to move a pointer
// of its own with (HeldPointer), which it draws itself.
class WindowPointer {
 public:
  explicit WindowPointer(const SdlWindow& window) : window_(window) {}

  // Whether the desktop lets the program place and hold the system pointer.
  static bool Placeable();
  // Whether the range is narrow enough to hold the pointer to.
  static bool Holds(const Rect& range);

  // The scale of the picture in window coordinates: the arrow cursor's scale.
  int scale() const;

  Point ScreenPixelAt(int window_x, int window_y) const;
  // Puts the pointer over the screen pixel; any hold is let go (to be set
  // again after).
  void Warp(Point at) const;
  // Holds the pointer over the range where the window now is.
  void Confine(const Rect& range) const;
  // After the window moved: the pointer, when held, moves with it and is held
  // again.
  void FollowWindow(const Rect& range) const;

  // Locks the system pointer (false when the desktop cannot), or lets it go
  // again where the desktop has it.
  bool Lock() const;
  void Unlock() const;
  // A motion of the locked pointer, in window coordinates, as screen pixels.
  struct Motion {
    double dx;
    double dy;
  };
  Motion ScreenMotionOf(int window_dx, int window_dy) const;

 private:
  Point WindowPointOf(Point at) const;

  const SdlWindow& window_;
};

}  // namespace kwibo
