// The pointer the program holds itself, moved by the system pointer's motion.
#include "platform/window/held_pointer.h"

#include <algorithm>
#include <cmath>

namespace kwibo {
namespace {

// Anywhere within the pixels low..high, right up to the far edge of high.
double Within(double position, int low, int high) {
  return std::clamp(position, double(low), std::nextafter(double(high) + 1.0, double(low)));
}

}  // namespace

HeldPointer::HeldPointer(const Rect& range, Point at) : range_(range) {
  Place(at);
}

void HeldPointer::Place(Point at) {
  // The middle of the pixel, so that a small motion either way stays on it.
  x_ = Within(at.x + 0.5, range_.x1, range_.x2);
  y_ = Within(at.y + 0.5, range_.y1, range_.y2);
}

void HeldPointer::MoveBy(double dx, double dy) {
  x_ = Within(x_ + dx, range_.x1, range_.x2);
  y_ = Within(y_ + dy, range_.y1, range_.y2);
}

Point HeldPointer::at() const {
  return {static_cast<int>(std::floor(x_)), static_cast<int>(std::floor(y_))};
}

}  // namespace kwibo
