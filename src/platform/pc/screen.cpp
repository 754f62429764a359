// The screen's drawing primitives, clipped, and its record of what changed.
#include "platform/pc/screen.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace kwibo {
namespace {

// The part of the rectangle between two corners that lies on the screen.
std::optional<Rect> OnScreen(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const Rect area = Rect{x1, y1, x2, y2}.Intersection(kWholeScreen);
  if (area.empty()) return std::nullopt;
  return area;
}

}  // namespace

void Screen::Clear() {
  pixels_.fill(vga::kBlack);
  Touch(0, 0, kWidth - 1, kHeight - 1);
  ++generation_;
}

std::optional<Rect> Screen::TakeChanges() {
  std::optional<Rect> changes;
  // The swap leaves changes_ empty, so each change is handed out once.
  changes.swap(changes_);
  return changes;
}

void Screen::Touch(int x1, int y1, int x2, int y2) {
  const std::optional<Rect> area = OnScreen(x1, y1, x2, y2);
  if (!area) return;
  changes_ = changes_ ? changes_->Union(*area) : *area;
}

void Screen::Plot(int x, int y, Colour colour) {
  // Clipping pixel by pixel lets a line or circle leave the screen without altering the shape of
  // the part that shows.
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = colour;
}

void Screen::Pixel(int x, int y, Colour colour) {
  Plot(x, y, colour);
  Touch(x, y, x, y);
  ++generation_;
}

void Screen::Line(int x1, int y1, int x2, int y2, Colour colour) {
  // Bresenham, every point from the first corner to the second included.
  const int from_x = x1;
  const int from_y = y1;
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Taken once, so that both tests see the same error and a step may go diagonally. From (0, 0)
    // to (3, 1) the error starts at 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
  // The loop has moved x1 and y1 to the far end, hence the saved start.
  Touch(from_x, from_y, x2, y2);
  ++generation_;
}

// The sides share their corner pixels, which are simply drawn twice; one box raises the generation
// by four.
void Screen::Box(int x1, int y1, int x2, int y2, Colour colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x1, y2, x2, y2, colour);
  Line(x1, y1, x1, y2, colour);
  Line(x2, y1, x2, y2, colour);
}

void Screen::FilledBox(int x1, int y1, int x2, int y2, Colour colour) {
  const std::optional<Rect> area = OnScreen(x1, y1, x2, y2);
  if (!area) return;
  // Only the pixels that take a new colour count as changed: the game clears
  // areas (the status box, the sheet's cells) that are mostly of that colour
  // already, and a presenter then sends just what the eye can see change.
  const auto differs = [colour](Colour pixel) { return pixel != colour; };
  for (int y = area->y1; y <= area->y2; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
    const auto begin = row + area->x1;
    const auto end = row + area->x2 + 1;
    const auto first = std::find_if(begin, end, differs);
    if (first == end) continue;
    // Searching backwards, last.base() is one past the last differing pixel. If columns 10 and 14
    // differ, it stands at 15: columns 10 to 14 are touched and filled, whatever lies between
    // them.
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), differs);
    Touch(static_cast<int>(first - row), y, static_cast<int>(last.base() - row) - 1, y);
    std::fill(first, last.base(), colour);
  }
  ++generation_;
}

void Screen::Circle(int cx, int cy, int radius, Colour colour) {
  int x = 0;
  int y = radius;
  // The sign of d tells whether y must step inwards along with x. Radius 3 gives d = -2, 1, 2 at
  // the points (0, 3), (1, 3), (2, 2), where x meets y; the mirrored points complete the circle.
  int d = 1 - radius;
  for (;;) {
    for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
      Plot(cx + px, cy + py, colour);
      Plot(cx - px, cy + py, colour);
      Plot(cx + px, cy - py, colour);
      Plot(cx - px, cy - py, colour);
    }
    if (x >= y) break;
    if (d >= 0) {
      d += 2 - 2 * y;
      --y;
    }
    d += 2 * x + 3;
    ++x;
  }
  Touch(cx - radius, cy - radius, cx + radius, cy + radius);
  ++generation_;
}

Colour Screen::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return vga::kBlack;
  return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

}  // namespace kwibo
