/*
 * Checks a screenshot against the picture a Screen should make in a window of that size.
 * CompareWithScreen derives the viewport from the shot's own width and height, takes the expected
 * colours from the palette or from the program's scaler, and counts the pixels that differ.
 * WaitUntilWindowShows repeats that on fresh screenshots until nothing differs or the time is up,
 * while WritePpm stands apart and saves a shot to disk.
 */
#include "support/window/window_picture.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/window/scaled_picture.h"
#include "platform/window/window_scale.h"
#include "support/vga_colours.h"

namespace kwibo::testing {
namespace {

std::string Describe(const Rgb& rgb) {
  std::ostringstream text;
  text << "(" << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b) << ")";
  return text.str();
}

// The window's picture as the program's scaling draws it, black around it.
std::vector<std::uint32_t> ScaledPixels(const Screen& screen, const Rect& viewport, int width,
                                        int height) {
  // Zero is black, so whatever the scaler leaves untouched around the viewport counts as a black
  // bar.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
  ScaledPicture(viewport, PixelFormat{}).Draw(screen, {pixels.data(), width, height, width * 4});
  return pixels;
}

// A channel cut to its top bits and read back as a screenshot reads it.
std::uint8_t Cut(std::uint8_t value, int bits) {
  if (bits >= 8) return value;
  // At 5 bits the maximum is 31: 200 becomes 25, then 25 * 255 / 31 = 205. The division truncates
  // as the screenshot's own channel conversion does, so equal colours compare exactly.
  const int maximum = (1 << bits) - 1;
  return static_cast<std::uint8_t>((value >> (8 - bits)) * 255 / maximum);
}

}  // namespace

PictureDifference CompareWithScreen(const RgbImage& shot, const Screen& screen, ScalingMode mode,
                                    const ChannelBits& bits, const std::optional<Rect>& unseen) {
  PictureDifference difference;
  // An empty shot counts as one difference, so a window that is gone can't pass for a match.
  if (shot.pixels.empty()) return {1, "no picture"};
  const Rect viewport = ViewportFor(mode, shot.width, shot.height);
  const bool whole_scale = viewport.width() % Screen::kWidth == 0 &&
                           viewport.height() == viewport.width() / Screen::kWidth * Screen::kHeight;
  const std::vector<std::uint32_t> scaled =
      whole_scale ? std::vector<std::uint32_t>{}
                  : ScaledPixels(screen, viewport, shot.width, shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // The half moves the sample to the window pixel's centre, away from the edges between screen
      // pixels.
      const Point pixel = ScreenPixelAt(viewport, x + 0.5, y + 0.5);
      const bool on_screen =
          pixel.x >= 0 && pixel.x < Screen::kWidth && pixel.y >= 0 && pixel.y < Screen::kHeight;
      Rgb expected = kVgaColours[on_screen ? screen.At(pixel.x, pixel.y) : 0];
      if (!whole_scale) {
        const std::uint32_t xrgb = scaled[static_cast<std::size_t>(y) * shot.width + x];
        expected = {static_cast<std::uint8_t>(xrgb >> 16), static_cast<std::uint8_t>(xrgb >> 8),
                    static_cast<std::uint8_t>(xrgb)};
      }
      expected = {Cut(expected.r, bits.red), Cut(expected.g, bits.green),
                  Cut(expected.b, bits.blue)};
      if (shot.At(x, y) == expected) continue;
      if (unseen && unseen->Contains(x, y)) continue;
      // Rows run from the top, so the text describes the first mismatch in reading order; later
      // ones only add to the count.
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

PictureDifference WaitUntilWindowShows(XConnection& x, XWindowId window, const Screen& screen,
                                       std::chrono::milliseconds timeout, ScalingMode mode) {
  PictureDifference difference;
  for (const auto deadline = std::chrono::steady_clock::now() + timeout;;) {
    difference = CompareWithScreen(x.Screenshot(window), screen, mode);
    // The clock is read after a comparison, so even a zero timeout takes one screenshot.
    if (difference.count == 0 || std::chrono::steady_clock::now() >= deadline) return difference;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void WritePpm(const RgbImage& shot, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << shot.width << " " << shot.height << "\n255\n";
  for (const Rgb& rgb : shot.pixels) file.put(char(rgb.r)).put(char(rgb.g)).put(char(rgb.b));
}

}  // namespace kwibo::testing
