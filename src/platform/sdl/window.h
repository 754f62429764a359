// SdlWindow: the window the picture is shown in, and where the picture sits.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/sdl/window_texture.h"
#include "platform/util/geometry.h"
#include "platform/util/rgba_picture.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/window_scale.h"
#include "platform/window/window_settings.h"

namespace kwibo {

// Where the picture sits in the window: the viewport in the window's drawable
// (output) pixels, and how many of those make one window coordinate, the unit
// of mouse events (more than one on a HiDPI display).
struct WindowLayout {
  Rect viewport;
  double output_per_window_x = 1.0;
  double output_per_window_y = 1.0;
};

// The window that shows the 640x480 screen, scaled as the scaling mode says
// and letterboxed in whatever size the window has, drawn straight into the
// window's own surface in whatever pixel format it has: no renderer and no
// texture, no copy of the picture between the screen and what the display
// shows. A present converts and sends only what changed since the last one.
// Under Wayland, whose window surface has the desktop's units and not the
// output's pixels, the picture goes through a texture (window_texture.h).
class SdlWindow {
 public:
  // Made hidden, as large as the desktop's usable area allows: at the largest
  // whole-number scale that fits, or, on a desktop smaller than the screen
  // and a mode that may scale down, the picture fitted into it.
  explicit SdlWindow(ScalingMode scaling);

  void Show();
  // Puts the screen in the window where it changed (`changes`, drawn since
  // the last present) or all of it where the window needs repainting; true
  // when a picture went out. Throws SdlError when the window has no surface
  // to draw into: none of a packed format of 1 to 4 bytes a pixel, nor of
  // palettised bytes with the colours allocated.
  bool Present(const Screen& screen, const std::optional<Rect>& changes);
  // The window was exposed or restored: draw all of it at the next Present.
  void NeedsRepaint() { repaint_ = true; }
  // The game's arrow drawn over the picture with its tip on the screen pixel,
  // from the next Present on, or none; only where the picture goes through
  // the texture (the one place the program keeps the pointer itself).
  void ShowArrow(const std::optional<Point>& at);
  // The outline of a target drawn over the picture around the screen area,
  // from the next Present on, or none: yellow between black, as the page
  // draws it under a finger.
  void ShowOutline(const std::optional<Rect>& area);
  // The window's size changed: places the picture anew.
  void UpdateLayout();
  // The window is now on this display: its smallest size, and its size if it
  // still has the one it was given, as the display's usable area takes the
  // picture. True when the size was changed.
  bool DisplayChanged(int display);
  // On the whole screen, as the desktop is (no change of video mode), or back
  // to the size and place it had before. Before Show, it opens that way: on
  // X11 on the display it opens on; under Wayland, whose compositor puts a
  // new window on an output only once it shows, once it is there.
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const;
  // The window was moved, or put on an output: true when it is to go
  // fullscreen now, as it was asked to before it showed.
  bool TakeFullscreenOncePlaced();
  void SetIcons(const std::vector<RgbaPicture>& icons);

  std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  SDL_Window* handle() const { return window_.get(); }
  const WindowLayout& layout() const { return layout_; }

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  // The surface to draw into, checked: the window's own (SDL makes it anew
  // after a resize) or the texture's.
  SDL_Surface& Surface();
  // Sends what was drawn into the surface: the changed rectangle, or all.
  bool Send(const SDL_Rect* changed);
  // The picture for the layout in the surface's format, made anew when
  // either has changed.
  const ScaledPicture& PictureFor(const SDL_Surface& surface);
  void PaintBars(SDL_Surface& surface);
  // The output pixels an outline around the screen area covers, within the
  // picture; empty for none.
  Rect OutlineCover(const std::optional<Rect>& area) const;
  void DrawOutline(SDL_Surface& surface, const ScaledPicture& picture);
  // The output pixels of one window coordinate, across: the outline's unit,
  // as a page's CSS pixel is.
  int OutlineUnit() const {
    return std::max(1, static_cast<int>(std::lround(layout_.output_per_window_x)));
  }
  // Where the arrow goes in the texture's pixels, as the layout now is.
  std::optional<ArrowPlace> ArrowPlaceNow() const;
  // Where nobody gives fullscreen: covers the window's display, or gives the
  // window back its place and size.
  void FillDisplay(bool fill);

  ScalingMode scaling_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  // Under Wayland; gone before the window.
  std::optional<WindowTexture> texture_;
  WindowLayout layout_;
  std::optional<ScaledPicture> picture_;
  std::uint32_t picture_format_ = SDL_PIXELFORMAT_UNKNOWN;
  bool repaint_ = true;
  // The screen pixel the arrow's tip is drawn on, and whether it moved since
  // the last present.
  std::optional<Point> arrow_;
  bool arrow_moved_ = false;
  // The target outlined, and the one whose outline the surface shows.
  std::optional<Rect> outline_;
  std::optional<Rect> drawn_outline_;
  bool shown_ = false;
  bool fullscreen_once_placed_ = false;
  // Whether SDL's fullscreen is given (x11_window_manager.h); where it is
  // not, while the window covers its display, its place and size before.
  bool fullscreen_given_ = true;
  std::optional<SDL_Rect> windowed_place_;
  // The size the window was last given for its display.
  int first_width_ = 0;
  int first_height_ = 0;
  // The surface last drawn into: a different one holds nothing of ours yet.
  const SDL_Surface* drawn_surface_ = nullptr;
  int drawn_width_ = 0;
  int drawn_height_ = 0;
};

}  // namespace kwibo
