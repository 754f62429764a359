#include "platform/sdl/window.h"

#include "platform/sdl/error.h"
#include "platform/sdl/window_icon.h"
#include "platform/vga_palette.h"

namespace kwibo {
namespace {

int ScaleForDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return LargestWholeScale(usable.w, usable.h);
}

}  // namespace

SdlWindow::SdlWindow() {
  const int scale = ScaleForDesktop();
  window_.reset(
      SDL_CreateWindow("KWIBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Screen::kWidth * scale, Screen::kHeight * scale,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw SdlError("SDL_CreateWindow");
  SDL_SetWindowMinimumSize(window_.get(), Screen::kWidth, Screen::kHeight);

  // The first look at the surface says whether this window can show the
  // picture at all, while that is still an error in opening it.
  UseColoursOf(*Surface().format);
  UpdateLayout();
}

void SdlWindow::Show() {
  SDL_ShowWindow(window_.get());
  UpdateLayout();
}

void SdlWindow::UpdateLayout() {
  int window_width = 0, window_height = 0, output_width = 0, output_height = 0;
  SDL_GetWindowSize(window_.get(), &window_width, &window_height);
  SDL_GetWindowSizeInPixels(window_.get(), &output_width, &output_height);
  layout_.viewport = LetterboxViewport(output_width, output_height);
  layout_.output_per_window_x = window_width > 0 ? double(output_width) / window_width : 1.0;
  layout_.output_per_window_y = window_height > 0 ? double(output_height) / window_height : 1.0;
  repaint_ = true;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  // Refused only where the video driver cannot: the window stays as it is.
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetIcons(const std::vector<RgbaPicture>& icons) {
  SetWindowIcons(window_.get(), icons);
}

SDL_Surface& SdlWindow::Surface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) throw SdlError("SDL_GetWindowSurface");
  if (surface->format->BytesPerPixel != sizeof(std::uint32_t)) {
    SDL_SetError("the window takes %d-bit pixels; this program draws 32-bit ones",
                 surface->format->BitsPerPixel);
    throw SdlError("SDL_GetWindowSurface");
  }
  return *surface;
}

void SdlWindow::UseColoursOf(const SDL_PixelFormat& format) {
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    colours_[i] = SDL_MapRGB(&format, rgb.r, rgb.g, rgb.b);
  }
  colours_format_ = format.format;
}

bool SdlWindow::Present(const Screen& screen) {
  if (presented_generation_ == screen.generation() && !repaint_) return false;
  SDL_Surface& surface = Surface();
  if (surface.format->format != colours_format_) UseColoursOf(*surface.format);
  if (&surface != drawn_surface_ || surface.w != drawn_width_ || surface.h != drawn_height_) {
    repaint_ = true;
  }
  const Viewport& viewport = layout_.viewport;
  if (repaint_) {
    // The bars around the picture; the picture itself is drawn over next.
    const int picture_width = Screen::kWidth * viewport.scale;
    const int picture_height = Screen::kHeight * viewport.scale;
    const int below = viewport.y + picture_height;
    const int right = viewport.x + picture_width;
    const SDL_Rect bars[] = {
        {0, 0, surface.w, viewport.y},
        {0, below, surface.w, surface.h - below},
        {0, viewport.y, viewport.x, picture_height},
        {right, viewport.y, surface.w - right, picture_height},
    };
    SDL_FillRects(&surface, bars, 4, colours_[vga::kBlack]);
  }
  DrawScaledPicture(screen, colours_, viewport,
                    {surface.pixels, surface.w, surface.h, surface.pitch});
  presented_generation_ = screen.generation();
  drawn_surface_ = &surface;
  drawn_width_ = surface.w;
  drawn_height_ = surface.h;
  // When it fails the window keeps its old picture until the next try.
  repaint_ = SDL_UpdateWindowSurface(window_.get()) != 0;
  return true;
}

}  // namespace kwibo
