#include "support/dice_reader.h"

#include <cstddef>

#include "game/game_layout.h"
#include "platform/window/window_scale.h"
#include "support/vga_colours.h"

namespace kwibo::testing {
namespace {

// Where a pip can stand on a face, from its top-left corner.
struct PipSpot {
  int dx, dy;
};
constexpr std::array<PipSpot, 7> kSpots{
    {{6, 6}, {20, 6}, {6, 13}, {13, 13}, {20, 13}, {6, 20}, {20, 20}}};

// Which of kSpots each value fills, one bit per spot.
constexpr std::array<unsigned, 7> kFaces{0,
                                         0b0001000,   // 1: the centre
                                         0b1000001,   // 2: two corners
                                         0b1001001,   // 3: the diagonal
                                         0b1100011,   // 4: four corners
                                         0b1101011,   // 5: four corners and the centre
                                         0b1110111};  // 6: two columns of three

}  // namespace

int ReadDieFace(const std::function<Rgb(int x, int y)>& colour_at, int x, int y) {
  unsigned pips = 0;
  for (std::size_t spot = 0; spot < kSpots.size(); ++spot) {
    const Rgb colour = colour_at(x + kSpots[spot].dx, y + kSpots[spot].dy);
    if (colour == kVgaColours[vga::kBlack]) {
      pips |= 1u << spot;
    } else if (colour != kVgaColours[vga::kWhite]) {
      return 0;
    }
  }
  for (int value = 1; value <= 6; ++value) {
    if (kFaces[static_cast<std::size_t>(value)] == pips) return value;
  }
  return 0;
}

int ReadDie(const RgbImage& shot, int x, int y) {
  if (shot.pixels.empty()) return 0;
  const Rect viewport = LetterboxViewport(shot.width, shot.height);
  return ReadDieFace(
      [&](int screen_x, int screen_y) {
        const Point at = OutputCentreOf(viewport, screen_x, screen_y);
        return shot.At(at.x, at.y);
      },
      x, y);
}

int ReadDie(const Screen& screen, int x, int y) {
  return ReadDieFace([&](int at_x, int at_y) { return kVgaColours[screen.At(at_x, at_y)]; }, x, y);
}

std::array<int, 5> ReadGameDice(const RgbImage& shot) {
  std::array<int, 5> dice{};
  for (int die = 1; die <= kDiceCount; ++die) {
    dice[static_cast<std::size_t>(die - 1)] = ReadDie(shot, DieX(die), kDieY);
  }
  return dice;
}

}  // namespace kwibo::testing
