// The arrow as an SDL colour cursor at the picture's scale.
#include "platform/sdl/sdl_arrow_cursor.h"

#include "platform/window/arrow_cursor.h"

namespace kwibo {
namespace {

// The arrow at the scale as a surface of ARGB pixels, over the image's own
// pixels (which must outlive it); none when SDL cannot make it.
SDL_Surface* ArrowSurface(CursorImage& image) {
  return SDL_CreateRGBSurfaceWithFormatFrom(image.argb.data(), image.width, image.height, 32,
                                            image.width * static_cast<int>(sizeof(std::uint32_t)),
                                            SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

SdlArrowCursor::~SdlArrowCursor() {
  if (cursor_) SDL_FreeCursor(cursor_);
}

void SdlArrowCursor::UseScale(int scale) {
  if (scale == scale_ && cursor_) return;
  CursorImage image = ArrowCursorImage(scale);
  SDL_Surface* surface = ArrowSurface(image);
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

SdlDrawnArrow::~SdlDrawnArrow() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlDrawnArrow::Draw(SDL_Renderer* renderer, const ArrowPlace& place) {
  if (place.scale != scale_ || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    CursorImage image = ArrowCursorImage(place.scale);
    SDL_Surface* surface = ArrowSurface(image);
    if (!surface) return false;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture_) return false;
    // Its clear pixels show the picture, and it is never smoothed.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    scale_ = place.scale;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
  const SDL_Rect where{place.x, place.y, width, height};
  return SDL_RenderCopy(renderer, texture_, nullptr, &where) == 0;
}

}  // namespace kwibo
