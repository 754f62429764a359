// HeldPointer: the pointer a window keeps itself under Wayland.
#pragma once

#include "platform/util/geometry.h"

namespace kwibo {

// The pointer as the program keeps it itself where the desktop will neither
// place the system pointer nor hold it to part of a window (Wayland): the
// system pointer stays locked where it is, and its motion moves this one,
// in screen pixels, never out of the range it is held to. Pushed against an
// edge it stays there, and comes back at the first motion the other way.
class HeldPointer {
 public:
  // Held to the range from where it is placed, inside it.
  HeldPointer(const Rect& range, Point at);

  void Place(Point at);
  // Moved by a motion in screen pixels; what is left of a pixel counts
  // towards the next motion.
  void MoveBy(double dx, double dy);
  // The screen pixel it is over.
  Point at() const;

 private:
  Rect range_;
  // The pixel's left or top edge plus the fraction reached into it.
  double x_ = 0;
  double y_ = 0;
};

}  // namespace kwibo
