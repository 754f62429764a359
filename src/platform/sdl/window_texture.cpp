// The picture sent through SDL's renderer as a texture.
#include "platform/sdl/window_texture.h"

#include <cstddef>

#include "platform/sdl/error.h"

namespace kwibo {
namespace {

// Four bytes a pixel, no alpha: what the renderers take without converting.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

SDL_Surface& WindowTexture::Surface() {
  if (!renderer_) {
    renderer_.reset(SDL_CreateRenderer(window_, -1, 0));
    if (!renderer_) throw SdlError("SDL_CreateRenderer", "make a renderer for the window");
  }
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) {
    throw SdlError("SDL_GetRendererOutputSize", "tell the window's size in pixels");
  }
  if (surface_ && surface_->w == width && surface_->h == height) return *surface_;
  texture_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
  if (!surface_) throw SdlError("SDL_CreateRGBSurfaceWithFormat", "make the window's picture");
  texture_.reset(
      SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!texture_) throw SdlError("SDL_CreateTexture", "make the window's texture");
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  return *surface_;
}

bool WindowTexture::Send(const SDL_Rect* changed) {
  if (!texture_) return false;
  const SDL_Rect all{0, 0, surface_->w, surface_->h};
  const SDL_Rect& rect = changed ? *changed : all;
  const auto* pixels = static_cast<const Uint8*>(surface_->pixels) +
                       static_cast<std::ptrdiff_t>(rect.y) * surface_->pitch +
                       static_cast<std::ptrdiff_t>(rect.x) * surface_->format->BytesPerPixel;
  if (SDL_UpdateTexture(texture_.get(), &rect, pixels, surface_->pitch) != 0) return false;
  return Redraw();
}

bool WindowTexture::Redraw() {
  if (!texture_) return false;
  // What a present leaves in the renderer's buffer is undefined: every
  // present copies the whole texture.
  if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) != 0) return false;
  // Without its arrow the picture still shows: the pointer is only unseen.
  if (arrow_) drawn_arrow_.Draw(renderer_.get(), *arrow_);
  SDL_RenderPresent(renderer_.get());
  return true;
}

}  // namespace kwibo
