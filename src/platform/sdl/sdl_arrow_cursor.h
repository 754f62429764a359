// SdlArrowCursor: the DOS-style arrow as the system pointer over the window.
#pragma once

#include <SDL.h>

namespace kwibo {

// The DOS-style arrow as the system pointer over the window, made again when
// the picture's scale changes so that it keeps its size against the screen.
class SdlArrowCursor {
 public:
  SdlArrowCursor() = default;
  ~SdlArrowCursor();
  SdlArrowCursor(const SdlArrowCursor&) = delete;
  SdlArrowCursor& operator=(const SdlArrowCursor&) = delete;

  void UseScale(int scale);

 private:
  SDL_Cursor* cursor_ = nullptr;
  int scale_ = 0;
};

// Where the program draws the arrow itself: its tip on an output pixel, each
// of its pixels `scale` output pixels wide and high.
struct ArrowPlace {
  int x = 0;
  int y = 0;
  int scale = 1;
};

// The same arrow drawn by the program over the picture a renderer shows, for
// when the system pointer is hidden and the program keeps the pointer itself.
// Belongs to one renderer and goes before it.
class SdlDrawnArrow {
 public:
  SdlDrawnArrow() = default;
  ~SdlDrawnArrow();
  SdlDrawnArrow(const SdlDrawnArrow&) = delete;
  SdlDrawnArrow& operator=(const SdlDrawnArrow&) = delete;

  // Draws the arrow over what the renderer holds; false when it cannot.
  bool Draw(SDL_Renderer* renderer, const ArrowPlace& place);

 private:
  SDL_Texture* texture_ = nullptr;
  int scale_ = 0;
};

}  // namespace kwibo
