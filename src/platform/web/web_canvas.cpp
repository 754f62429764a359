// The screen drawn onto the page's canvases where it changed.
#include "platform/web/web_canvas.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>

#include "platform/pc/vga_palette.h"
#include "platform/window/window_settings.h"

// The page's calls the canvas makes (web/kwibo_screen_pixels.js,
// web/kwibo_page_size.js, web/kwibo_picture.js), in JavaScript (README.md).
// clang-format off

// The game's own pixels are kept on a canvas of their own (what the loupe
// enlarges), which the page makes from the screen's palette indices with these
// 16 colours: RGBA words, bytes R, G, B, A in memory.
EM_JS(void, kwibo_set_screen_colours, (const void* rgba),
      { Module.kwibo.setScreenColours(HEAPU32.subarray(rgba >> 2, (rgba >> 2) + 16)); });
// Shows the given rectangle of the screen's pixels (640x480 palette indices, a
// byte each) on that canvas. The page may read them after this returns, until
// the program next draws: they stay where they are.
EM_JS(void, kwibo_put_screen_pixels, (const void* pixels, int x, int y, int width, int height),
      { Module.kwibo.putScreenPixels(pixels, x, y, width, height); });
// The page's size in the device's own pixels: width, then height.
EM_JS(void, kwibo_page_device_pixels, (int* out), {
  var size = Module.kwibo.pageDevicePixels();
  HEAP32[out >> 2] = size.width;
  HEAP32[(out >> 2) + 1] = size.height;
});
// Where the picture stands on the page, in device pixels: its canvas takes
// that many pixels, so the browser shows them one for one.
EM_JS(void, kwibo_place_picture, (int x, int y, int width, int height),
      { Module.kwibo.placePicture(x, y, width, height); });
// Copies the given rectangle of the picture (RGBA, `row_width` pixels a row,
// as large as the picture last placed) onto its canvas.
EM_JS(void, kwibo_put_picture,
      (const void* rgba, int row_width, int x, int y, int width, int height),
      { Module.kwibo.putPicture(HEAPU8, rgba, row_width, x, y, width, height); });
// clang-format on

namespace kwibo {
namespace {

// Canvas pixels: bytes R, G, B, A in memory (little-endian words).
constexpr PixelFormat kRgba{4, {0, 8}, {8, 8}, {16, 8}, 0xFF000000u, std::nullopt};

}  // namespace

WebCanvas::WebCanvas() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = PackedPixel(kRgba, kVgaPalette[i]);
  kwibo_set_screen_colours(colours.data());
}

bool WebCanvas::FollowPageSize() {
  int size[2];
  kwibo_page_device_pixels(size);
  const PageSize page{size[0], size[1]};
  if (page_ == page && picture_) return false;
  page_ = page;
  // The window's own rule for a window of this size.
  const Rect placed = ViewportFor(ScalingMode::kAuto, page.width, page.height);
  picture_.emplace(Rect::Sized(0, 0, placed.width(), placed.height()), kRgba);
  const Rect& drawn = picture_->viewport();
  picture_rgba_.assign(static_cast<std::size_t>(drawn.width()) * drawn.height(), 0);
  kwibo_place_picture(placed.x1, placed.y1, drawn.width(), drawn.height());
  return true;
}

bool WebCanvas::Present(const Screen& screen, const std::optional<Rect>& changes) {
  const bool whole = FollowPageSize() || whole_;
  whole_ = false;
  const std::optional<Rect> changed = whole ? kWholeScreen : changes;
  if (!changed) return false;
  kwibo_put_screen_pixels(screen.pixels().data(), changed->x1, changed->y1, changed->width(),
                          changed->height());

  const Rect& viewport = picture_->viewport();
  const PixelRows rows{picture_rgba_.data(), viewport.width(), viewport.height(),
                       viewport.width() * 4};
  const Rect shown =
      whole ? viewport : picture_->RectShowing(*changed, viewport.width(), viewport.height());
  if (shown.empty()) return true;
  picture_->Draw(screen, rows, shown);
  kwibo_put_picture(picture_rgba_.data(), viewport.width(), shown.x1, shown.y1, shown.width(),
                    shown.height());
  return true;
}

}  // namespace kwibo
