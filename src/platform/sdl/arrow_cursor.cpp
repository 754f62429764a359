#include "platform/sdl/arrow_cursor.h"

#include "platform/window/arrow_cursor.h"

namespace kwibo {

SdlArrowCursor::~SdlArrowCursor() {
  if (cursor_) SDL_FreeCursor(cursor_);
}

void SdlArrowCursor::UseScale(int scale) {
  if (scale == scale_ && cursor_) return;
  CursorImage image = ArrowCursorImage(scale);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      image.argb.data(), image.width, image.height, 32,
      image.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  // Without a cursor of our own the system's pointer stays: not worth ending the game for.
  if (!surface) return;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
  SDL_FreeSurface(surface);
  if (!cursor) return;
  SDL_SetCursor(cursor);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = cursor;
  scale_ = scale;
}

}  // namespace kwibo
