#include "platform/web/web_canvas.h"

#include <array>

#include "platform/pc/vga_palette.h"
#include "platform/web/web_page.h"

namespace kwibo {
namespace {

// The palette as canvas pixels: bytes R, G, B, A in memory (little-endian).
constexpr std::array<std::uint32_t, 16> RgbaColours() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = kVgaPalette[i];
    colours[i] = 0xFF000000u | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;
  }
  return colours;
}
constexpr std::array<std::uint32_t, 16> kRgbaColours = RgbaColours();

}  // namespace

WebCanvas::WebCanvas() : rgba_(static_cast<std::size_t>(Screen::kWidth) * Screen::kHeight) {}

bool WebCanvas::Present(const Screen& screen, const std::optional<Area>& changes) {
  const std::optional<Area> changed =
      whole_ ? Area{0, 0, Screen::kWidth - 1, Screen::kHeight - 1} : changes;
  whole_ = false;
  if (!changed) return false;
  const Screen::Pixels& pixels = screen.pixels();
  for (int y = changed->y1; y <= changed->y2; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * Screen::kWidth;
    for (std::size_t i = row + changed->x1; i <= row + changed->x2; ++i) {
      rgba_[i] = kRgbaColours[pixels[i] & 0x0F];
    }
  }
  web_page::PutPicture(rgba_.data(), changed->x1, changed->y1, changed->x2 - changed->x1 + 1,
                       changed->y2 - changed->y1 + 1);
  return true;
}

}  // namespace kwibo
