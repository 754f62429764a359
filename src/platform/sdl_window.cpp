/*
 * Shows the program's palettised screen in a resizable window through an SDL renderer. Pixels go
 * from colour indices, through a table of ready-made words, into a streaming texture, which is
 * then drawn scaled into a letterboxed viewport. UpdateLayout measures the viewport and the ratio
 * of output pixels to window coordinates; the pointer methods and Present all work from its last
 * result, so it must run after each change of size.
 */
#include "platform/sdl_window.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl_error.h"
#include "platform/vga_palette.h"

#ifdef KWIBO_INSTRUMENT
#include "instrument_mark.h"  // bench/: timestamps for bench/measure.sh
#endif

namespace kwibo {
namespace {

// Only display 0 is asked; when it cannot tell its bounds the window opens at scale 1.
int ScaleForDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return LargestWholeScale(usable.w, usable.h);
}

// Upload writes one 32-bit word per pixel, so FourCC formats (YUV and the like) and those of other
// sizes, such as 3-byte RGB24, are ruled out.
bool IsPackedWord(std::uint32_t format) {
  return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_BYTESPERPIXEL(format) == 4;
}

// The window's own format when the renderer takes it (nothing to convert when
// presenting), else the renderer's first 32-bit format.
std::uint32_t TextureFormat(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
  const std::uint32_t* begin = info.texture_formats;
  const std::uint32_t* end = begin + info.num_texture_formats;
  const std::uint32_t window_format = SDL_GetWindowPixelFormat(window);
  if (IsPackedWord(window_format) && std::find(begin, end, window_format) != end) {
    return window_format;
  }
  const std::uint32_t* packed = std::find_if(begin, end, IsPackedWord);
  return packed != end ? *packed : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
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

  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) throw SdlError("SDL_CreateRenderer");

  // The texture and the colour table must share this one format, since Upload copies the table's
  // words in unconverted.
  const std::uint32_t format = TextureFormat(window_.get(), renderer_.get());
  texture_.reset(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STREAMING,
                                   Screen::kWidth, Screen::kHeight));
  if (!texture_) throw SdlError("SDL_CreateTexture");
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);

  SDL_PixelFormat* pixel_format = SDL_AllocFormat(format);
  if (!pixel_format) throw SdlError("SDL_AllocFormat");
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    colours_[i] = SDL_MapRGB(pixel_format, rgb.r, rgb.g, rgb.b);
  }
  SDL_FreeFormat(pixel_format);
  UpdateLayout();
}

void SdlWindow::Show() {
  SDL_ShowWindow(window_.get());
  // The size may differ from the one asked for once the desktop has the window, so it is measured
  // again.
  UpdateLayout();
}

// When the renderer cannot tell its output size, the window's size stands in and both ratios
// become 1. The pointer's hold is not renewed here: its rectangle was computed from the old
// layout, so callers set it again with ConfinePointer.
void SdlWindow::UpdateLayout() {
  int window_width = 0, window_height = 0, output_width = 0, output_height = 0;
  SDL_GetWindowSize(window_.get(), &window_width, &window_height);
  if (SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height) != 0) {
    output_width = window_width;
    output_height = window_height;
  }
  viewport_ = LetterboxViewport(output_width, output_height);
  output_per_window_x_ = window_width > 0 ? double(output_width) / window_width : 1.0;
  output_per_window_y_ = window_height > 0 ? double(output_height) / window_height : 1.0;
  repaint_ = true;
}

int SdlWindow::pointer_scale() const {
  // A picture scale of 4 with 2 output pixels per window coordinate gives 2. At scale 1 and ratio
  // 3 the rounding gives 0, which is raised to 1.
  return std::max(1, static_cast<int>(std::lround(viewport_.scale / output_per_window_x_)));
}

Point SdlWindow::ScreenPixelAt(int window_x, int window_y) const {
  return kwibo::ScreenPixelAt(viewport_, window_x * output_per_window_x_,
                              window_y * output_per_window_y_);
}

Point SdlWindow::WindowPointOf(int x, int y) const {
  // Aims at the middle of the scaled pixel, which leaves room for the truncation below.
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
  // Left and top round up, right and bottom down, so the hold stays inside the range. With a ratio
  // of 2, output x 101 and width 200 give left 51 (from 50.5) and right 150 (from 150.5), a width
  // of 99.
  const int left = static_cast<int>(std::ceil(output.x / output_per_window_x_));
  const int top = static_cast<int>(std::ceil(output.y / output_per_window_y_));
  const int right = static_cast<int>((output.x + output.width) / output_per_window_x_);
  const int bottom = static_cast<int>((output.y + output.height) / output_per_window_y_);
  // At least 1 each way, so that rounding a tiny range never yields an empty rectangle.
  const SDL_Rect rect{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
  SDL_SetWindowMouseRect(window_.get(), &rect);
}

void SdlWindow::Upload(const Screen& screen) {
  void* pixels = nullptr;
  int pitch = 0;
  // A locked streaming texture need not hold its former pixels, so the loop below writes every
  // one.
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
    throw SdlError("SDL_LockTexture");
  }
  const Colour* source = screen.pixels().data();
  for (int y = 0; y < Screen::kHeight; ++y) {
    // Rows start pitch bytes apart, which may be more than the picture's width, while the source
    // runs on without gaps.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    // The mask keeps the index within the table's 16 entries: 0x1F picks entry 15.
    for (int x = 0; x < Screen::kWidth; ++x) row[x] = colours_[*source++ & 0x0F];
  }
  SDL_UnlockTexture(texture_.get());
  // Recorded only after the copy; a failed lock throws before this, leaving the screen still due
  // for upload.
  uploaded_generation_ = screen.generation();
}

void SdlWindow::Present(const Screen& screen) {
  // Empty before the first upload, and so unequal to any generation: the first Present always
  // uploads.
  if (uploaded_generation_ != screen.generation()) {
    Upload(screen);
    repaint_ = true;
  }
  if (!repaint_) return;
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // The clear also blackens the bars around the picture, and the whole frame is drawn anew because
  // a present leaves the back buffer undefined.
  SDL_RenderClear(renderer);
  const SDL_Rect picture{viewport_.x, viewport_.y, Screen::kWidth * viewport_.scale,
                         Screen::kHeight * viewport_.scale};
  SDL_RenderCopy(renderer, texture_.get(), nullptr, &picture);
  SDL_RenderPresent(renderer);
#ifdef KWIBO_INSTRUMENT
  InstrumentMark("present");
#endif
  repaint_ = false;
}

}  // namespace kwibo
