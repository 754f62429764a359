// WindowTexture: the picture through SDL's renderer, for Wayland.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/sdl/sdl_arrow_cursor.h"

namespace kwibo {

// The window's picture through SDL's renderer: a surface of ours as large as
// the window's drawable, sent as a texture of the same size copied pixel for
// pixel. For SDL's Wayland driver, whose window surface is only as large as
// the window in the desktop's units: at an output scale of 2 it would be
// stretched to the output, each of its pixels four of the output's, where
// this one has a pixel of its own for every pixel of the output.
class WindowTexture {
 public:
  explicit WindowTexture(SDL_Window* window) : window_(window) {}

  // The surface to draw into, made anew (and empty) when the drawable's size
  // changed. The renderer is made at the first call, which comes once the
  // window is shown: one made before draws into a buffer of the size the
  // window had before the desktop's first configure, and a window that opens
  // fullscreen showed cut. Throws SdlError when either cannot be made.
  SDL_Surface& Surface();
  // Puts the surface's pixels in the window: the changed rectangle's, or all
  // of them; true when the window shows them.
  bool Send(const SDL_Rect* changed);
  // Where the game's arrow is drawn over the picture from the next Send or
  // Redraw on, or nowhere.
  void PlaceArrow(const std::optional<ArrowPlace>& arrow) { arrow_ = arrow; }
  // Shows the picture as last sent again, the arrow where it now is.
  bool Redraw();

 private:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };

  SDL_Window* window_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  // Destroyed before the renderer that owns them.
  std::unique_ptr<SDL_Texture, Deleter> texture_;
  SdlDrawnArrow drawn_arrow_;
  std::optional<ArrowPlace> arrow_;
  std::unique_ptr<SDL_Surface, Deleter> surface_;
};

}  // namespace kwibo
