// The screen drawn onto the page's canvases where it changed.
#include "platform/web/web_canvas.h"

#include <array>

#include "platform/pc/vga_palette.h"
#include "platform/window/window_settings.h"

namespace kwibo {
namespace {

// Canvas pixels: bytes R, G, B, A in memory (little-endian words).
constexpr PixelFormat kRgba{4, {0, 8}, {8, 8}, {16, 8}, 0xFF000000u, std::nullopt};

}  // namespace

WebCanvas::WebCanvas() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = PackedPixel(kRgba, kVgaPalette[i]);
  web_page::SetScreenColours(colours);
}

bool WebCanvas::FollowPageSize() {
  const web_page::PageSize page = web_page::PageDevicePixels();
  if (page_ == page && picture_) return false;
  page_ = page;
  // The window's own rule for a window of this size.
  const Rect placed = ViewportFor(ScalingMode::kAuto, page.width, page.height);
  picture_.emplace(Rect::Sized(0, 0, placed.width(), placed.height()), kRgba);
  const Rect& drawn = picture_->viewport();
  picture_rgba_.assign(static_cast<std::size_t>(drawn.width()) * drawn.height(), 0);
  web_page::PlacePicture(Rect::Sized(placed.x1, placed.y1, drawn.width(), drawn.height()));
  return true;
}

bool WebCanvas::Present(const Screen& screen, const std::optional<Rect>& changes) {
  const bool whole = FollowPageSize() || whole_;
  whole_ = false;
  const std::optional<Rect> changed = whole ? kWholeScreen : changes;
  if (!changed) return false;
  web_page::PutScreenPixels(screen.pixels().data(), *changed);

  const Rect& viewport = picture_->viewport();
  const PixelRows rows{picture_rgba_.data(), viewport.width(), viewport.height(),
                       viewport.width() * 4};
  const Rect shown =
      whole ? viewport : picture_->RectShowing(*changed, viewport.width(), viewport.height());
  if (shown.empty()) return true;
  picture_->Draw(screen, rows, shown);
  web_page::PutPicture(picture_rgba_.data(), viewport.width(), shown);
  return true;
}

}  // namespace kwibo
