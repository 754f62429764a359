// The 640x480 screen of palette indices, its colours and its primitives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/pc/screen_size.h"
#include "platform/util/geometry.h"

namespace kwibo {

// A palette index of the 16-colour VGA screen.
using Colour = std::uint8_t;

namespace vga {
inline constexpr Colour kBlack = 0;
inline constexpr Colour kBlue = 1;
inline constexpr Colour kGreen = 2;
inline constexpr Colour kCyan = 3;
inline constexpr Colour kRed = 4;
inline constexpr Colour kMagenta = 5;
inline constexpr Colour kBrown = 6;
inline constexpr Colour kLightGrey = 7;
inline constexpr Colour kDarkGrey = 8;
inline constexpr Colour kLightBlue = 9;
inline constexpr Colour kLightGreen = 10;
inline constexpr Colour kLightCyan = 11;
inline constexpr Colour kLightRed = 12;
inline constexpr Colour kLightMagenta = 13;
inline constexpr Colour kYellow = 14;
inline constexpr Colour kWhite = 15;
}  // namespace vga

// The 640x480 indexed graphics screen with its drawing primitives. Every request
// that names no colour uses the current foreground colour; every write is clipped
// to the screen, so rectangles that run to x 640 or y 480 simply lose the part beyond.
class Screen {
 public:
  static constexpr int kWidth = kScreenWidth;
  static constexpr int kHeight = kScreenHeight;
  using Pixels = std::array<Colour, std::size_t{kWidth} * kHeight>;

  // Clears every pixel to colour 0, as opening the graphics screen does.
  void Clear();

  Colour colour() const { return colour_; }
  void SetColour(Colour colour) { colour_ = colour; }

  void Pixel(int x, int y) { Pixel(x, y, colour_); }
  void Pixel(int x, int y, Colour colour);

  void Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, colour_); }
  void Line(int x1, int y1, int x2, int y2, Colour colour);

  // Rectangle outline from corner to corner, both corners included.
  void Box(int x1, int y1, int x2, int y2) { Box(x1, y1, x2, y2, colour_); }
  void Box(int x1, int y1, int x2, int y2, Colour colour);

  // Filled rectangle from corner to corner, both corners included.
  void FilledBox(int x1, int y1, int x2, int y2) { FilledBox(x1, y1, x2, y2, colour_); }
  void FilledBox(int x1, int y1, int x2, int y2, Colour colour);

  // The outline of a circle by the midpoint rule, aspect 1:1.
  void Circle(int cx, int cy, int radius, Colour colour);

  // The colour at (x, y); 0 outside the screen.
  Colour At(int x, int y) const;

  const Pixels& pixels() const { return pixels_; }

  // Goes up with every drawing request, whether or not it changed a pixel:
  // the tests count on it to tell that a click drew nothing at all. What a
  // window shows follows TakeChanges alone.
  std::uint64_t generation() const { return generation_; }

  // The smallest rectangle holding every pixel drawn since the last call, so
  // that the window machine presents only that part; nothing when no pixel was drawn. A
  // filled box counts only the pixels it gave a new colour.
  std::optional<Rect> TakeChanges();

 private:
  void Plot(int x, int y, Colour colour);
  // Adds the area between two corners, cut to the screen, to the changes.
  void Touch(int x1, int y1, int x2, int y2);

  Pixels pixels_{};
  Colour colour_ = vga::kWhite;
  std::uint64_t generation_ = 0;
  std::optional<Rect> changes_;
};

}  // namespace kwibo
