// The program's icon drawn from the game's own die face, at any size.
#include "app/die_icon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "dice/die_face.h"
#include "platform/pc/vga_palette.h"

namespace kwibo {
namespace {

// How much of each die pixel one icon pixel covers, along one axis.
using Shares = std::vector<std::pair<int, double>>;
// Maps the icon pixel to the stretch from..to in die pixels and weighs each die pixel by its
// overlap, so the shares add up to 1. With 14 icon pixels for 27 die pixels, icon pixel 0 spans 0
// to 27/14: die pixel 0 gets 14/27, die pixel 1 gets 13/27.
Shares SharesOf(int icon_pixel, int die_pixels) {
  const double from = static_cast<double>(icon_pixel) * kDieSize / die_pixels;
  const double to = static_cast<double>(icon_pixel + 1) * kDieSize / die_pixels;
  Shares shares;
  for (int pixel = static_cast<int>(std::floor(from)); pixel < to && pixel < kDieSize; ++pixel) {
    const double covered = std::min<double>(pixel + 1, to) - std::max<double>(pixel, from);
    if (covered > 0) shares.emplace_back(pixel, covered / (to - from));
  }
  return shares;
}

}  // namespace

Screen DieIconFace() {
  Screen screen;
  DrawDie(screen, 5, 0, 0);
  return screen;
}

// 27/32 of the icon, rounded so that the margins stay whole; the icons of 32
// to 256 pixels scale the die by 1, 2, 4 and 8.
int DieIconDiePixels(int size) {
  switch (size) {
    case 16:
      return 14;
    case 48:
      return 40;
    default:
      // The division truncates: 16 would give 13 and an odd remainder of 3, hence its own case of
      // 14 with margins of 1.
      return size * kDieSize / 32;
  }
}

RgbaPicture DieIcon(int size) {
  return DieIconOn(size, DieIconDiePixels(size), std::nullopt);
}

RgbaPicture MaskableDieIcon() {
  // 270 pixels a side has a diagonal of about 382, inside the 409 or so that 80 % of 512 allows.
  return DieIconOn(kMaskableIconSize, 10 * kDieSize, kVgaPalette[vga::kBlue]);
}

RgbaPicture DieIconOn(int size, int die_pixels, std::optional<Rgb> background) {
  const Screen die = DieIconFace();
  const int margin = (size - die_pixels) / 2;
  // The vector starts zeroed, so without a background the margin keeps alpha 0. The die must not
  // be larger than the icon, or the margin turns negative and the writes below leave the buffer.
  RgbaPicture picture{size, size,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  if (background) {
    for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
      picture.rgba[at] = background->r;
      picture.rgba[at + 1] = background->g;
      picture.rgba[at + 2] = background->b;
      picture.rgba[at + 3] = 255;
    }
  }
  // The same along both axes: the die and the icon are square.
  std::vector<Shares> shares;
  shares.reserve(static_cast<std::size_t>(die_pixels));
  for (int pixel = 0; pixel < die_pixels; ++pixel) shares.push_back(SharesOf(pixel, die_pixels));
  for (int y = 0; y < die_pixels; ++y) {
    const Shares& rows = shares[static_cast<std::size_t>(y)];
    for (int x = 0; x < die_pixels; ++x) {
      const Shares& columns = shares[static_cast<std::size_t>(x)];
      double red = 0, green = 0, blue = 0;
      for (const auto& [row, row_share] : rows) {
        for (const auto& [column, column_share] : columns) {
          // Colours are averaged after the palette lookup, because a mean of palette indices would
          // not be a blend. The products of the shares add up to 1, so the sums need no division.
          const Rgb& rgb = kVgaPalette[die.At(column, row)];
          red += rgb.r * row_share * column_share;
          green += rgb.g * row_share * column_share;
          blue += rgb.b * row_share * column_share;
        }
      }
      const std::size_t at = (static_cast<std::size_t>(y + margin) * size + x + margin) * 4;
      picture.rgba[at] = static_cast<std::uint8_t>(std::lround(red));
      picture.rgba[at + 1] = static_cast<std::uint8_t>(std::lround(green));
      picture.rgba[at + 2] = static_cast<std::uint8_t>(std::lround(blue));
      // The die is opaque even where the square around it is transparent.
      picture.rgba[at + 3] = 255;
    }
  }
  return picture;
}

std::vector<RgbaPicture> DieIcons() {
  std::vector<RgbaPicture> icons;
  for (const int size : kDieIconSizes) icons.push_back(DieIcon(size));
  return icons;
}

}  // namespace kwibo
