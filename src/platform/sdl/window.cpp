#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/error.h"
#include "platform/vga_palette.h"

#ifdef KWIBO_INSTRUMENT
#include "instrument_mark.h"  // bench/: timestamps for bench/measure.sh
#endif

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
  viewport_ = LetterboxViewport(output_width, output_height);
  output_per_window_x_ = window_width > 0 ? double(output_width) / window_width : 1.0;
  output_per_window_y_ = window_height > 0 ? double(output_height) / window_height : 1.0;
  repaint_ = true;
}

int SdlWindow::pointer_scale() const {
  return std::max(1, static_cast<int>(std::lround(viewport_.scale / output_per_window_x_)));
}

Point SdlWindow::ScreenPixelAt(int window_x, int window_y) const {
  return kwibo::ScreenPixelAt(viewport_, window_x * output_per_window_x_,
                              window_y * output_per_window_y_);
}

Point SdlWindow::WindowPointOf(int x, int y) const {
  const Point output = OutputCentreOf(viewport_, x, y);
  return {static_cast<int>(output.x / output_per_window_x_),
          static_cast<int>(output.y / output_per_window_y_)};
}

void SdlWindow::WarpPointer(int x, int y) {
  const Point point = WindowPointOf(x, y);
  SDL_WarpMouseInWindow(window_.get(), point.x, point.y);
}

void SdlWindow::ConfinePointer(const MouseRange& range) {
  // On DOS a range as large as the screen only kept the cursor on the display;
  // here that would trap the desktop's pointer in the window, so only a
  // narrower range (a dialog's) holds the pointer.
  const bool whole_screen = range.min_x <= 0 && range.min_y <= 0 &&
                            range.max_x >= Screen::kWidth - 1 && range.max_y >= Screen::kHeight - 1;
  if (whole_screen) {
    SDL_SetWindowMouseRect(window_.get(), nullptr);
    return;
  }
  const Rect output = OutputRectOf(viewport_, range.min_x, range.min_y, range.max_x, range.max_y);
  const int left = static_cast<int>(std::ceil(output.x / output_per_window_x_));
  const int top = static_cast<int>(std::ceil(output.y / output_per_window_y_));
  const int right = static_cast<int>((output.x + output.width) / output_per_window_x_);
  const int bottom = static_cast<int>((output.y + output.height) / output_per_window_y_);
  const SDL_Rect rect{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
  SDL_SetWindowMouseRect(window_.get(), &rect);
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

void SdlWindow::Present(const Screen& screen) {
  if (presented_generation_ == screen.generation() && !repaint_) return;
  SDL_Surface& surface = Surface();
  if (surface.format->format != colours_format_) UseColoursOf(*surface.format);
  if (&surface != drawn_surface_ || surface.w != drawn_width_ || surface.h != drawn_height_) {
    repaint_ = true;
  }
  if (repaint_) {
    // The bars around the picture; the picture itself is drawn over next.
    const int picture_width = Screen::kWidth * viewport_.scale;
    const int picture_height = Screen::kHeight * viewport_.scale;
    const int below = viewport_.y + picture_height;
    const int right = viewport_.x + picture_width;
    const SDL_Rect bars[] = {
        {0, 0, surface.w, viewport_.y},
        {0, below, surface.w, surface.h - below},
        {0, viewport_.y, viewport_.x, picture_height},
        {right, viewport_.y, surface.w - right, picture_height},
    };
    SDL_FillRects(&surface, bars, 4, colours_[vga::kBlack]);
  }
  DrawScaledPicture(screen, colours_, viewport_,
                    {surface.pixels, surface.w, surface.h, surface.pitch});
  presented_generation_ = screen.generation();
  drawn_surface_ = &surface;
  drawn_width_ = surface.w;
  drawn_height_ = surface.h;
  // When it fails the window keeps its old picture until the next try.
  repaint_ = SDL_UpdateWindowSurface(window_.get()) != 0;
#ifdef KWIBO_INSTRUMENT
  InstrumentMark("present");
#endif
}

}  // namespace kwibo
