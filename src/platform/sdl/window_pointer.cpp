// The system pointer over the window, in screen pixels.
#include "platform/sdl/window_pointer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/pc/screen.h"
#include "platform/sdl/window.h"
#include "platform/window/window_scale.h"

namespace kwibo {

int WindowPointer::scale() const {
  const WindowLayout& layout = window_.layout();
  const double scale = double(layout.viewport.width()) / Screen::kWidth;
  return std::max(1, static_cast<int>(std::lround(scale / layout.output_per_window_x)));
}

Point WindowPointer::ScreenPixelAt(int window_x, int window_y) const {
  const WindowLayout& layout = window_.layout();
  // The centre of the window pixel, in output pixels.
  return kwibo::ScreenPixelAt(layout.viewport, (window_x + 0.5) * layout.output_per_window_x,
                              (window_y + 0.5) * layout.output_per_window_y);
}

Point WindowPointer::WindowPointOf(Point at) const {
  const WindowLayout& layout = window_.layout();
  const Point output = OutputCentreOf(layout.viewport, at.x, at.y);
  return {static_cast<int>(output.x / layout.output_per_window_x),
          static_cast<int>(output.y / layout.output_per_window_y)};
}

void WindowPointer::Warp(Point at) const {
  // While the pointer is held, SDL (2.26 under X11) leaves a warp undone: let
  // go first.
  SDL_SetWindowMouseRect(window_.handle(), nullptr);
  const Point point = WindowPointOf(at);
  SDL_WarpMouseInWindow(window_.handle(), point.x, point.y);
}

bool WindowPointer::Placeable() {
  return std::string_view(SDL_GetCurrentVideoDriver()) != "wayland";
}

bool WindowPointer::Lock() const {
  // SDL's relative mode: under Wayland the pointer locked to the window's
  // surface (which the desktop does while the pointer is over it and the
  // window has the keyboard) and its motions as the desktop reports them.
  return SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
}

void WindowPointer::Unlock() const {
  SDL_SetRelativeMouseMode(SDL_FALSE);
}

WindowPointer::Motion WindowPointer::ScreenMotionOf(int window_dx, int window_dy) const {
  const WindowLayout& layout = window_.layout();
  return {window_dx * layout.output_per_window_x * Screen::kWidth / layout.viewport.width(),
          window_dy * layout.output_per_window_y * Screen::kHeight / layout.viewport.height()};
}

bool WindowPointer::Holds(const Rect& range) {
  // On DOS a range as large as the screen only kept the cursor on the display;
  // here that would trap the desktop's pointer in the window, so only a
  // narrower range (a dialog's) holds the pointer.
  return range.x1 > 0 || range.y1 > 0 || range.x2 < Screen::kWidth - 1 ||
         range.y2 < Screen::kHeight - 1;
}

void WindowPointer::FollowWindow(const Rect& range) const {
  if (!Holds(range)) return;
  // A moved window leaves the pointer where it was on the desktop: it goes
  // back over the screen pixel it was last seen over, kept within the range.
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  const Point last = ScreenPixelAt(x, y);
  Warp({std::clamp(last.x, range.x1, range.x2), std::clamp(last.y, range.y1, range.y2)});
  Confine(range);
}

void WindowPointer::Confine(const Rect& range) const {
  if (!Holds(range)) {
    SDL_SetWindowMouseRect(window_.handle(), nullptr);
    return;
  }
  const WindowLayout& layout = window_.layout();
  const Rect output = OutputRectOf(layout.viewport, range.x1, range.y1, range.x2, range.y2);
  const int left = static_cast<int>(std::ceil(output.x1 / layout.output_per_window_x));
  const int top = static_cast<int>(std::ceil(output.y1 / layout.output_per_window_y));
  const int right = static_cast<int>((output.x2 + 1) / layout.output_per_window_x);
  const int bottom = static_cast<int>((output.y2 + 1) / layout.output_per_window_y);
  const SDL_Rect rect{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
  SDL_SetWindowMouseRect(window_.handle(), &rect);
}

}  // namespace kwibo
