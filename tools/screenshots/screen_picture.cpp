/*
 * Expands palette indexes into four RGBA bytes per pixel, ready for WritePng.
 */
#include "screen_picture.h"

#include "platform/pc/vga_palette.h"

namespace kwibo::tools {

Picture ScreenPicture(const Screen& screen) {
  Picture picture{Screen::kWidth, Screen::kHeight, {}};
  picture.rgba.reserve(screen.pixels().size() * 4);
  for (const Colour index : screen.pixels()) {
    // The mask keeps the index within 0 to 15.
    const Rgb& rgb = kVgaPalette[index & 15];
    picture.rgba.insert(picture.rgba.end(), {rgb.r, rgb.g, rgb.b, 255});
  }
  return picture;
}

}  // namespace kwibo::tools
