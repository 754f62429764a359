// Point and Rect: the program's pixel positions and rectangles.
#pragma once

#include <algorithm>

namespace kwibo {

// A pixel position, x from the left and y from the top.
struct Point {
  int x;
  int y;
  friend bool operator==(const Point&, const Point&) = default;
};

// The program's one rectangle: the pixels from corner (x1, y1) to corner
// (x2, y2), both included, as the screen's primitives and hit tests take
// them. Empty when x2 < x1 or y2 < y1. A rectangle known by its corner and
// size (a window's viewport, an output area) is made with Sized.
struct Rect {
  int x1 = 0;
  int y1 = 0;
  int x2 = -1;
  int y2 = -1;

  static constexpr Rect Sized(int x, int y, int width, int height) {
    return {x, y, x + width - 1, y + height - 1};
  }

  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr bool empty() const { return x2 < x1 || y2 < y1; }
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  constexpr bool Contains(Point point) const { return Contains(point.x, point.y); }

  // The pixels in both; empty where they do not meet.
  constexpr Rect Intersection(const Rect& other) const {
    return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
            std::min(y2, other.y2)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr Rect Union(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2),
            std::max(y2, other.y2)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kwibo
