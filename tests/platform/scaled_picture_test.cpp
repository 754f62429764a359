#include "platform/scaled_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

namespace kwibo {
namespace {

constexpr std::uint32_t kUntouched = 0xDEADBEEF;

PixelColours DistinctColours() {
  PixelColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u + 0x010101u * i;
  return colours;
}

// Every pixel differs from its neighbours, so a shifted or stretched copy shows.
Screen Pattern() {
  Screen screen;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x)
      screen.Pixel(x, y, static_cast<Colour>((x + 5 * y) % 16));
  }
  return screen;
}

struct Case {
  int width, height;
  Viewport viewport;
};

// Draws into rows whose pitch runs past their width, with rows to spare below,
// and returns the first pixel that is not what the picture puts there (or
// not left alone outside it), described; empty when all are right.
std::string FirstWrongPixel(const Case& c) {
  static const Screen screen = Pattern();
  const PixelColours colours = DistinctColours();
  const int words_per_row = c.width + 13;
  const int spare_rows = 2;
  std::vector<std::uint32_t> memory(
      static_cast<std::size_t>(words_per_row) * (c.height + spare_rows), kUntouched);
  DrawScaledPicture(screen, colours, c.viewport,
                    {memory.data(), c.width, c.height, words_per_row * 4});

  const Viewport& v = c.viewport;
  for (int y = 0; y < c.height + spare_rows; ++y) {
    for (int x = 0; x < words_per_row; ++x) {
      const bool in_rows = x < c.width && y < c.height;
      const bool in_picture = x >= v.x && x < v.x + Screen::kWidth * v.scale && y >= v.y &&
                              y < v.y + Screen::kHeight * v.scale;
      const std::uint32_t expected =
          in_rows && in_picture ? colours[screen.At((x - v.x) / v.scale, (y - v.y) / v.scale)]
                                : kUntouched;
      const std::uint32_t actual = memory[static_cast<std::size_t>(y) * words_per_row + x];
      if (actual != expected) {
        std::ostringstream out;
        out << "at " << x << "," << y << ": " << std::hex << actual << " instead of " << expected;
        return out.str();
      }
    }
  }
  return {};
}

TEST(DrawScaledPicture, FillsThePictureAndLeavesTheRestAlone) {
  const Case cases[] = {
      {640, 480, {0, 0, 1}},       // pixel for pixel
      {700, 500, {30, 10, 1}},     // bars all round
      {1280, 960, {0, 0, 2}},      // every pixel a 2x2 square
      {1500, 1000, {110, 20, 2}},  // scaled and letterboxed
      {1930, 1450, {5, 5, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWrongPixel(c), "")
        << c.width << "x" << c.height << " at scale " << c.viewport.scale;
  }
}

// A window smaller than the picture gets the part that fits and not a pixel
// more: a write past its rows would land in memory that is not the window's.
TEST(DrawScaledPicture, ClipsToRowsSmallerThanThePicture) {
  const Case cases[] = {
      {600, 400, LetterboxViewport(600, 400)},  // centred: cut on every side
      {639, 479, {0, 0, 1}},                    // one column and one row short
      {1200, 900, {-41, -31, 2}},               // cut through the middle of a pixel's square
      {1000, 800, {5, 7, 3}},                   // runs off the right and the bottom
      {1, 1, {0, 0, 2}},
      {100, 100, {200, 0, 1}},  // the picture lies wholly outside
      {100, 100, {-700, -500, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWrongPixel(c), "") << c.width << "x" << c.height << " at " << c.viewport.x << ","
                                      << c.viewport.y << " scale " << c.viewport.scale;
  }
}

}  // namespace
}  // namespace kwibo
