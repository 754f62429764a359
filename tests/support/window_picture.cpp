/*
 * Checks a window screenshot against the program's screen and can save one as an image file. The
 * comparison walks the window, not the screen: each window pixel is mapped back through the
 * letterbox viewport to the screen pixel it should show.
 */
#include "support/window_picture.h"

#include <fstream>
#include <sstream>

#include "platform/window_scale.h"
#include "support/vga_colours.h"

namespace kwibo::testing {
namespace {

std::string Describe(const Rgb& rgb) {
  std::ostringstream text;
  text << "(" << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b) << ")";
  return text.str();
}

}  // namespace

PictureDifference CompareWithScreen(const RgbImage& shot, const Screen& screen) {
  PictureDifference difference;
  // Counts as one difference, so a caller that only tests the count for zero still fails without a
  // shot.
  if (shot.pixels.empty()) return {1, "no picture"};
  const Viewport viewport = LetterboxViewport(shot.width, shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Point pixel = ScreenPixelAt(viewport, x, y);
      const bool on_screen =
          pixel.x >= 0 && pixel.x < Screen::kWidth && pixel.y >= 0 && pixel.y < Screen::kHeight;
      // A window pixel that maps outside the screen lies in a bar and is expected in colour 0.
      const Rgb expected = kVgaColours[on_screen ? screen.At(pixel.x, pixel.y) : 0];
      if (shot.At(x, y) == expected) continue;
      if (difference.count++ == 0) {
        std::ostringstream text;
        text << "window pixel " << x << "," << y << " (screen " << pixel.x << "," << pixel.y
             << ") is " << Describe(shot.At(x, y)) << ", expected " << Describe(expected);
        difference.first = text.str();
      }
    }
  }
  return difference;
}

void WritePpm(const RgbImage& shot, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << shot.width << " " << shot.height << "\n255\n";
  for (const Rgb& rgb : shot.pixels) file.put(char(rgb.r)).put(char(rgb.g)).put(char(rgb.b));
}

}  // namespace kwibo::testing
