// The module DOBBEL: DrawDie and DrawPip.
#include "dice/die_face.h"

#include <array>
#include <span>
#include <utility>

namespace kwibo {
namespace {

using PipCentre = std::pair<int, int>;

// The pip centres of each value, in the order they are drawn.
constexpr std::array<PipCentre, 1> kOne{{{13, 13}}};
// Offsets from the die's top-left corner. Columns and rows run from 0 to 26, so 13 is the middle,
// and 6 and 20 lie equally far from their edges.
constexpr std::array<PipCentre, 2> kTwo{{{6, 6}, {20, 20}}};
constexpr std::array<PipCentre, 3> kThree{{{6, 6}, {13, 13}, {20, 20}}};
constexpr std::array<PipCentre, 4> kFour{{{6, 6}, {20, 6}, {6, 20}, {20, 20}}};
constexpr std::array<PipCentre, 5> kFive{{{6, 6}, {20, 6}, {6, 20}, {20, 20}, {13, 13}}};
constexpr std::array<PipCentre, 6> kSix{{{6, 6}, {20, 6}, {6, 20}, {20, 20}, {6, 13}, {20, 13}}};

// The spans point at the constant arrays above, so they outlive the call; an empty one gives the
// blank face.
std::span<const PipCentre> PipsOf(int value) {
  switch (value) {
    case 1:
      return kOne;
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    case 5:
      return kFive;
    case 6:
      return kSix;
    default:
      return {};
  }
}

}  // namespace

void DrawDie(Screen& screen, int value, int x, int y) {
  // Corners are inclusive: a die at x 10 covers columns 10 to 36, which is 27 pixels.
  const int last = kDieSize - 1;
  screen.FilledBox(x, y, x + last, y + last, vga::kWhite);
  // Drawn after the fill, which covers the same square and would otherwise hide the outline.
  screen.Box(x, y, x + last, y + last, vga::kBlue);
  for (const auto& [dx, dy] : PipsOf(value)) DrawPip(screen, x + dx, y + dy);
}

// Reaches two pixels from its centre, so pips centred from 6 to 20 stay within 4 to 22, clear of
// the outline.
void DrawPip(Screen& screen, int x, int y) {
  screen.Circle(x, y, 2, vga::kBlack);
  screen.Pixel(x, y, vga::kBlack);
  screen.Circle(x, y, 1, vga::kBlack);
}

}  // namespace kwibo
