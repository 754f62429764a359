#include "dice/die_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "support/pixel_sets.h"

namespace kwibo::testing {
namespace {

using Pixels = PixelSet;

constexpr int kX = 418, kY = 80;

// The 17 pixels of a pip around (cx, cy): a 5x5 cell without its corners and
// without the four diagonal neighbours of the centre.
Pixels PipShape(int cx, int cy) {
  Pixels pixels;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
      const bool diagonal = std::abs(dx) == 1 && std::abs(dy) == 1;
      if (!corner && !diagonal) pixels.insert({cx + dx, cy + dy});
    }
  }
  return pixels;
}

// A grey screen, as the play area is, with the foreground colour yellow.
Screen GreyScreen() {
  Screen screen;
  screen.FilledBox(0, 0, 639, 479, vga::kLightGrey);
  screen.SetColour(vga::kYellow);
  return screen;
}

// The blue ring and the white inside of a face at (kX, kY), minus the pips.
void ExpectFace(const Screen& screen, const Pixels& pips) {
  for (int y = kY; y <= kY + 26; ++y) {
    for (int x = kX; x <= kX + 26; ++x) {
      const bool ring = x == kX || x == kX + 26 || y == kY || y == kY + 26;
      const Colour expected = ring ? vga::kBlue : (pips.count({x, y}) ? vga::kBlack : vga::kWhite);
      ASSERT_EQ(screen.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DrawDie, EachValueInksExactlyItsPips) {
  using Centres = std::vector<std::pair<int, int>>;
  const Centres faces[] = {
      {{13, 13}},
      {{6, 6}, {20, 20}},
      {{6, 6}, {13, 13}, {20, 20}},
      {{6, 6}, {20, 6}, {6, 20}, {20, 20}},
      {{6, 6}, {20, 6}, {6, 20}, {20, 20}, {13, 13}},
      {{6, 6}, {20, 6}, {6, 20}, {20, 20}, {6, 13}, {20, 13}},
  };
  for (int value = 1; value <= 6; ++value) {
    SCOPED_TRACE(value);
    Screen screen = GreyScreen();
    DrawDie(screen, value, kX, kY);
    Pixels pips;
    for (const auto& [dx, dy] : faces[value - 1]) pips.merge(PipShape(kX + dx, kY + dy));
    EXPECT_EQ(PixelsWithColour(screen, vga::kBlack), pips);
    ExpectFace(screen, pips);
    // Nothing beyond the 27x27 square.
    EXPECT_EQ(std::count(screen.pixels().begin(), screen.pixels().end(), vga::kLightGrey),
              640 * 480 - 27 * 27);
    EXPECT_EQ(screen.colour(), vga::kYellow);
  }
}

TEST(DrawDie, TheTopLeftPipOfASixHasItsEndsInkedAndItsSpecksWhite) {
  Screen screen = GreyScreen();
  DrawDie(screen, 6, kX, kY);
  for (const auto& [x, y] : {std::pair{424, 84}, {424, 88}, {422, 86}, {426, 86}}) {
    EXPECT_EQ(screen.At(x, y), vga::kBlack) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{423, 85}, {425, 87}}) {
    EXPECT_EQ(screen.At(x, y), vga::kWhite) << x << "," << y;
  }
}

TEST(DrawDie, AValueOutsideOneToSixDrawsTheBlankFace) {
  for (const int value : {0, 7, -1}) {
    SCOPED_TRACE(value);
    Screen screen = GreyScreen();
    DrawDie(screen, value, kX, kY);
    ExpectFace(screen, {});
  }
}

TEST(DrawDie, ARedrawLeavesNothingOfTheOldFaceOrItsRedMark) {
  Screen fresh = GreyScreen();
  DrawDie(fresh, 1, kX, kY);
  Screen redrawn = GreyScreen();
  DrawDie(redrawn, 6, kX, kY);
  redrawn.Box(kX, kY, kX + 26, kY + 26, vga::kRed);
  DrawDie(redrawn, 1, kX, kY);
  EXPECT_EQ(redrawn.pixels(), fresh.pixels());
}

}  // namespace
}  // namespace kwibo::testing
