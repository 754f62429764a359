#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/event_mouse_driver.h"
#include "platform/scaled_picture.h"
#include "platform/screen.h"
#include "platform/window_scale.h"

namespace kwibo {

// The window that shows the 640x480 screen, scaled by a whole number and
// letterboxed in whatever size the window has, drawn straight into the
// window's own surface: no renderer and no texture, no copy of the picture
// between the screen and what the display shows.
class SdlWindow {
 public:
  // Made hidden, at the largest scale that fits the desktop's usable area.
  SdlWindow();

  void Show();
  // Puts the screen in the window when it changed since it was last put there
  // or the window needs repainting. Throws SdlError when the window has no
  // surface of 32-bit pixels to draw into.
  void Present(const Screen& screen);
  // The window was exposed or restored: draw again at the next Present.
  void NeedsRepaint() { repaint_ = true; }
  // The window's size changed: places the picture anew.
  void UpdateLayout();

  std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  // The scale of the picture in window coordinates (the pointer's scale).
  int pointer_scale() const;

  // Window coordinates (of mouse events) to screen pixels and back.
  Point ScreenPixelAt(int window_x, int window_y) const;
  Point WindowPointOf(int x, int y) const;

  void WarpPointer(int x, int y);
  void ConfinePointer(const MouseRange& range);

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  // The window's surface, checked; SDL makes it anew after a resize.
  SDL_Surface& Surface();
  void UseColoursOf(const SDL_PixelFormat& format);

  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  PixelColours colours_{};  // the palette in the surface's pixel format
  std::uint32_t colours_format_ = SDL_PIXELFORMAT_UNKNOWN;
  std::optional<std::uint64_t> presented_generation_;
  bool repaint_ = true;
  // The surface last drawn into: a different one holds nothing of ours yet.
  const SDL_Surface* drawn_surface_ = nullptr;
  int drawn_width_ = 0;
  int drawn_height_ = 0;
  Viewport viewport_;
  double output_per_window_x_ = 1.0;  // drawable pixels per window coordinate (HiDPI)
  double output_per_window_y_ = 1.0;
};

}  // namespace kwibo
