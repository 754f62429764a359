#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rgba_picture.h"
#include "platform/scaled_picture.h"
#include "platform/screen.h"
#include "platform/sdl/window_pointer.h"
#include "platform/window_scale.h"

namespace kwibo {

// Where the picture sits in the window: the viewport in the window's drawable
// (output) pixels, and how many of those make one window coordinate, the unit
// of mouse events (more than one on a HiDPI display).
struct WindowLayout {
  Viewport viewport;
  double output_per_window_x = 1.0;
  double output_per_window_y = 1.0;
};

// The window that shows the 640x480 screen, scaled by a whole number and
// letterboxed in whatever size the window has, drawn straight into the
// window's own surface: no renderer and no texture, no copy of the picture
// between the screen and what the display shows. The pointer over it is its
// pointer().
class SdlWindow {
 public:
  // Made hidden, at the largest scale that fits the desktop's usable area.
  SdlWindow();

  void Show();
  // Puts the screen in the window when it changed since it was last put there
  // or the window needs repainting; true when a picture went out. Throws
  // SdlError when the window has no surface of 32-bit pixels to draw into.
  bool Present(const Screen& screen);
  // The window was exposed or restored: draw again at the next Present.
  void NeedsRepaint() { repaint_ = true; }
  // The window's size changed: places the picture anew.
  void UpdateLayout();
  // On the whole screen, as the desktop is (no change of video mode), or back
  // to the size and place it had before. Before Show, it opens that way.
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const;
  void SetIcons(const std::vector<RgbaPicture>& icons);

  std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  SDL_Window* handle() const { return window_.get(); }
  const WindowLayout& layout() const { return layout_; }
  const WindowPointer& pointer() const { return pointer_; }

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  // The window's surface, checked; SDL makes it anew after a resize.
  SDL_Surface& Surface();
  void UseColoursOf(const SDL_PixelFormat& format);

  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  WindowLayout layout_;
  WindowPointer pointer_{*this};
  PixelColours colours_{};  // the palette in the surface's pixel format
  std::uint32_t colours_format_ = SDL_PIXELFORMAT_UNKNOWN;
  std::optional<std::uint64_t> presented_generation_;
  bool repaint_ = true;
  // The surface last drawn into: a different one holds nothing of ours yet.
  const SDL_Surface* drawn_surface_ = nullptr;
  int drawn_width_ = 0;
  int drawn_height_ = 0;
};

}  // namespace kwibo
