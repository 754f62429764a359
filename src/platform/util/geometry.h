#pragma once

namespace kwibo {

// A pixel position, x from the left and y from the top.
struct Point {
  int x;
  int y;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle of the screen given by two corners, both included: the one shape
// that every hit test uses.
struct Area {
  int x1, y1, x2, y2;
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  constexpr bool Contains(Point point) const { return Contains(point.x, point.y); }
};

}  // namespace kwibo
