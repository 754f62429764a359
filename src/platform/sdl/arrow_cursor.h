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

}  // namespace kwibo
