// The SDL window: its layout, its picture, its fullscreen and its icons.
#include "platform/sdl/window.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/pc/vga_palette.h"
#include "platform/sdl/error.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/x11_colours.h"
#include "platform/sdl/x11_window_manager.h"

namespace kwibo {
namespace {

// The window's first size: the picture as large as the display's usable area
// takes it, placed wholly on the display where it fits and with its top left
// on it where it does not.
struct FirstPlace {
  SDL_Rect window;
  Rect minimum;
};

FirstPlace FirstPlaceFor(ScalingMode scaling, int display) {
  const Rect screen_size = LetterboxViewport(Screen::kWidth, Screen::kHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    SDL_ClearError();
    return {{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kWidth, Screen::kHeight},
            screen_size};
  }
  const bool smaller = usable.w < Screen::kWidth || usable.h < Screen::kHeight;
  if (smaller && scaling != ScalingMode::kInteger) {
    const Rect fitted = FitViewport(usable.w, usable.h);
    return {{usable.x, usable.y, fitted.width(), fitted.height()}, fitted};
  }
  const Rect whole = LetterboxViewport(usable.w, usable.h);
  if (smaller) return {{usable.x, usable.y, whole.width(), whole.height()}, whole};
  return {{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole.width(), whole.height()},
          screen_size};
}

SDL_Window* CreateWindow(const SDL_Rect& place) {
  return SDL_CreateWindow("KWIBO", place.x, place.y, place.w, place.h,
                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The surface's format as the picture draws it: packed, or palettised with
// the colours allocated on the display; none for any other.
std::optional<PixelFormat> PictureFormatOf(const SDL_PixelFormat& format, SDL_Window* window) {
  if (format.BytesPerPixel < 1 || format.BytesPerPixel > 4) return std::nullopt;
  if (format.palette != nullptr) {
    if (format.BytesPerPixel != 1) return std::nullopt;
    PixelFormat indexed;
    indexed.bytes_per_pixel = 1;
    indexed.palette_pixels = AllocatePaletteColours(window);
    if (!indexed.palette_pixels) return std::nullopt;
    return indexed;
  }
  // The widths from the masks: SDL's losses do not go below 0 for channels
  // wider than 8 bits.
  return PixelFormat{format.BytesPerPixel,
                     {format.Rshift, std::popcount(format.Rmask)},
                     {format.Gshift, std::popcount(format.Gmask)},
                     {format.Bshift, std::popcount(format.Bmask)},
                     format.Amask,
                     std::nullopt};
}

}  // namespace

SdlWindow::SdlWindow(ScalingMode scaling) : scaling_(scaling) {
  // Centred, the window opens on display 0. A Wayland compositor places it
  // where it likes, and says so once the window shows: DisplayChanged.
  const FirstPlace place = FirstPlaceFor(scaling, 0);
  first_width_ = place.window.w;
  first_height_ = place.window.h;
  window_.reset(CreateWindow(place.window));
  if (!window_) throw SdlError("SDL_CreateWindow", "make the window");
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "wayland") {
    texture_.emplace(window_.get());
  } else if (SDL_GetWindowSurface(window_.get()) == nullptr) {
    // On a palettised or a 30-bit X display SDL's choice of visual has no
    // surface; another visual of the display has one.
    const unsigned long visual = VisualWithSurfaceOf(window_.get());
    if (visual != 0) {
      SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(visual).c_str());
      window_.reset(CreateWindow(place.window));
      if (!window_) throw SdlError("SDL_CreateWindow", "make the window");
    }
  }
  SDL_SetWindowMinimumSize(window_.get(), place.minimum.width(), place.minimum.height());
  fullscreen_given_ = FullscreenIsGiven(window_.get());

  // The first look at the surface says whether this window can show the
  // picture at all, while that is still an error in opening it; the
  // texture's surface comes once the window shows.
  UpdateLayout();
  if (!texture_) PictureFor(Surface());
}

void SdlWindow::Show() {
  SDL_ShowWindow(window_.get());
  shown_ = true;
  UpdateLayout();
  if (texture_) PictureFor(Surface());
}

void SdlWindow::UpdateLayout() {
  int window_width = 0, window_height = 0, output_width = 0, output_height = 0;
  SDL_GetWindowSize(window_.get(), &window_width, &window_height);
  SDL_GetWindowSizeInPixels(window_.get(), &output_width, &output_height);
  layout_.viewport = ViewportFor(scaling_, output_width, output_height);
  layout_.output_per_window_x = window_width > 0 ? double(output_width) / window_width : 1.0;
  layout_.output_per_window_y = window_height > 0 ? double(output_height) / window_height : 1.0;
  repaint_ = true;
}

bool SdlWindow::DisplayChanged(int display) {
  const FirstPlace place = FirstPlaceFor(scaling_, display);
  SDL_SetWindowMinimumSize(window_.get(), place.minimum.width(), place.minimum.height());
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // A size the player chose stays; the size the window was given follows the
  // display, as if it had opened there.
  const bool follows = !fullscreen() && width == first_width_ && height == first_height_;
  if (follows) {
    SDL_SetWindowSize(window_.get(), place.window.w, place.window.h);
    first_width_ = place.window.w;
    first_height_ = place.window.h;
  }
  return follows;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  // SDL asks a Wayland compositor for fullscreen on the display it takes the
  // window to be on: before the window shows, the one its centred place is
  // on (display 0), wherever the compositor is about to put it. SDL learns
  // the output when the window enters it, and tells that as a move.
  fullscreen_once_placed_ = fullscreen && !shown_ && texture_;
  if (fullscreen_once_placed_) return;
  if (!fullscreen_given_) {
    FillDisplay(fullscreen);
    return;
  }
  // Refused only where the video driver cannot: the window stays as it is.
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::FillDisplay(bool fill) {
  if (fill == windowed_place_.has_value()) return;
  if (!fill) {
    SDL_SetWindowPosition(window_.get(), windowed_place_->x, windowed_place_->y);
    SDL_SetWindowSize(window_.get(), windowed_place_->w, windowed_place_->h);
    windowed_place_.reset();
    return;
  }
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0) {
    SDL_ClearError();
    return;
  }
  SDL_Rect place;
  SDL_GetWindowPosition(window_.get(), &place.x, &place.y);
  SDL_GetWindowSize(window_.get(), &place.w, &place.h);
  windowed_place_ = place;
  SDL_SetWindowPosition(window_.get(), display.x, display.y);
  SDL_SetWindowSize(window_.get(), display.w, display.h);
}

bool SdlWindow::TakeFullscreenOncePlaced() {
  const bool take = fullscreen_once_placed_;
  fullscreen_once_placed_ = false;
  return take;
}

bool SdlWindow::fullscreen() const {
  if (!fullscreen_given_) return windowed_place_.has_value();
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetIcons(const std::vector<RgbaPicture>& icons) {
  SetWindowIcons(window_.get(), icons);
}

SDL_Surface& SdlWindow::Surface() {
  if (texture_) return texture_->Surface();
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) throw SdlError("SDL_GetWindowSurface", "make the surface the picture is drawn in");
  return *surface;
}

void SdlWindow::ShowArrow(const std::optional<Point>& at) {
  if (!texture_ || at == arrow_) return;
  arrow_ = at;
  arrow_moved_ = true;
}

std::optional<ArrowPlace> SdlWindow::ArrowPlaceNow() const {
  if (!arrow_) return std::nullopt;
  const Rect& viewport = layout_.viewport;
  const Rect tip = OutputRectOf(viewport, arrow_->x, arrow_->y, arrow_->x, arrow_->y);
  // One pixel of the arrow to one of the screen, as a DOS mouse driver drew it.
  const int scale =
      std::max(1, static_cast<int>(std::lround(double(viewport.width()) / Screen::kWidth)));
  return ArrowPlace{tip.x1, tip.y1, scale};
}

void SdlWindow::ShowOutline(const std::optional<Rect>& area) {
  outline_ = area;
}

Rect SdlWindow::OutlineCover(const std::optional<Rect>& area) const {
  if (!area) return {};
  const Rect& viewport = layout_.viewport;
  const int width = 4 * OutlineUnit();
  const Rect inside = OutputRectOf(viewport, area->x1, area->y1, area->x2, area->y2);
  return Rect{inside.x1 - width, inside.y1 - width, inside.x2 + width, inside.y2 + width}
      .Intersection(viewport);
}

void SdlWindow::DrawOutline(SDL_Surface& surface, const ScaledPicture& picture) {
  drawn_outline_ = outline_;
  if (!outline_) return;
  const Rect& viewport = layout_.viewport;
  const SDL_Rect clip{viewport.x1, viewport.y1, viewport.width(), viewport.height()};
  SDL_SetClipRect(&surface, &clip);
  const int unit = OutlineUnit();
  const Rect inside =
      OutputRectOf(viewport, outline_->x1, outline_->y1, outline_->x2, outline_->y2);
  // From the outside in: black, yellow twice as wide, black.
  const struct {
    int from;  // pixels outside the target's edge
    int to;
    Colour colour;
  } bands[] = {{4, 3, vga::kBlack}, {3, 1, vga::kYellow}, {1, 0, vga::kBlack}};
  for (const auto& band : bands) {
    const int out = band.from * unit;
    const int width = (band.from - band.to) * unit;
    const Rect box{inside.x1 - out, inside.y1 - out, inside.x2 + out, inside.y2 + out};
    const SDL_Rect sides[] = {
        {box.x1, box.y1, box.width(), width},
        {box.x1, box.y2 - width + 1, box.width(), width},
        {box.x1, box.y1, width, box.height()},
        {box.x2 - width + 1, box.y1, width, box.height()},
    };
    SDL_FillRects(&surface, sides, 4, picture.PixelOf(band.colour));
  }
  SDL_SetClipRect(&surface, nullptr);
}

bool SdlWindow::Send(const SDL_Rect* changed) {
  if (texture_) return texture_->Send(changed);
  if (!changed) return SDL_UpdateWindowSurface(window_.get()) == 0;
  return SDL_UpdateWindowSurfaceRects(window_.get(), changed, 1) == 0;
}

const ScaledPicture& SdlWindow::PictureFor(const SDL_Surface& surface) {
  if (picture_ && picture_->viewport() == layout_.viewport &&
      picture_format_ == surface.format->format) {
    return *picture_;
  }
  const std::optional<PixelFormat> format = PictureFormatOf(*surface.format, window_.get());
  if (!format) {
    SDL_SetError("the window takes %s pixels, which this program cannot draw",
                 SDL_GetPixelFormatName(surface.format->format));
    throw SdlError("SDL_GetWindowSurface", "make a surface this program can draw in");
  }
  picture_.emplace(layout_.viewport, *format);
  picture_format_ = surface.format->format;
  repaint_ = true;
  return *picture_;
}

void SdlWindow::PaintBars(SDL_Surface& surface) {
  // The bars around the picture; the picture itself is drawn over next.
  const Rect& viewport = layout_.viewport;
  const int below = viewport.y2 + 1;
  const int right = viewport.x2 + 1;
  const SDL_Rect bars[] = {
      {0, 0, surface.w, viewport.y1},
      {0, below, surface.w, surface.h - below},
      {0, viewport.y1, viewport.x1, viewport.height()},
      {right, viewport.y1, surface.w - right, viewport.height()},
  };
  SDL_FillRects(&surface, bars, 4, SDL_MapRGB(surface.format, 0, 0, 0));
}

bool SdlWindow::Present(const Screen& screen, const std::optional<Rect>& changes) {
  const bool arrow_moved = std::exchange(arrow_moved_, false);
  const bool outline_moved = outline_ != drawn_outline_;
  if (!changes && !repaint_ && !arrow_moved && !outline_moved) return false;
  SDL_Surface& surface = Surface();
  const ScaledPicture& picture = PictureFor(surface);
  if (texture_) texture_->PlaceArrow(ArrowPlaceNow());
  if (&surface != drawn_surface_ || surface.w != drawn_width_ || surface.h != drawn_height_) {
    repaint_ = true;
  }
  const PixelRows rows{surface.pixels, surface.w, surface.h, surface.pitch};
  bool sent = false;
  if (repaint_) {
    PaintBars(surface);
    picture.Draw(screen, rows);
    DrawOutline(surface, picture);
    sent = Send(nullptr);
  } else {
    Rect changed = changes ? picture.RectShowing(*changes, surface.w, surface.h) : Rect{};
    if (outline_moved) {
      changed = changed.Union(OutlineCover(drawn_outline_)).Union(OutlineCover(outline_));
      changed = changed.Intersection(Rect::Sized(0, 0, surface.w, surface.h));
    }
    if (!changed.empty()) {
      picture.Draw(screen, rows, changed);
      DrawOutline(surface, picture);
      const SDL_Rect rect{changed.x1, changed.y1, changed.width(), changed.height()};
      sent = Send(&rect);
    } else if (arrow_moved) {
      sent = texture_->Redraw();
    } else {
      // Changes that the window does not show (it is smaller than the picture).
      return false;
    }
  }
  drawn_surface_ = &surface;
  drawn_width_ = surface.w;
  drawn_height_ = surface.h;
  // When it fails the window keeps its old picture, and gets all of it anew
  // at the next try.
  repaint_ = !sent;
  return true;
}

}  // namespace kwibo
