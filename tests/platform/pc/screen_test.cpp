/*
 * Draws on a Screen and reads the pixels back. Most checks are table cases: a request is drawn in
 * one ink colour, the screen is scanned for that ink, and the set found must equal a set built by
 * the small helpers below, which share no code with Screen's drawing. Two further tests cover the
 * foreground colour and the generation counter.
 */
#include "platform/pc/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace kwibo::testing {
namespace {

using PixelSet = std::set<std::pair<int, int>>;
// Must differ from the colour a new screen is filled with, or untouched pixels would count as
// drawn.
constexpr Colour kInk = vga::kMagenta;

// Scans the whole screen and not just the expected region, so a stray pixel anywhere makes the
// sets differ.
PixelSet Inked(const Screen& screen) {
  PixelSet pixels;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.At(x, y) == kInk) pixels.insert({x, y});
    }
  }
  return pixels;
}

// Both corners are included, so equal corners give one pixel. The corners must come in ascending
// order: with x1 above x2 or y1 above y2 the set is empty.
PixelSet Rectangle(int x1, int y1, int x2, int y2) {
  PixelSet pixels;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
  }
  return pixels;
}

// Takes the inner rectangle out of the full one. For 10, 20 to 30, 40 that is 21 * 21 less 19 *
// 19, which leaves 80 pixels. A box at most two pixels wide or high has no inside and stays whole.
PixelSet Outline(int x1, int y1, int x2, int y2) {
  PixelSet pixels = Rectangle(x1, y1, x2, y2);
  for (const auto& inside : Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1)) pixels.erase(inside);
  return pixels;
}

// Takes the first set by value, so the caller's copy is not changed. A pixel in both sets, such as
// the corner (600, 470) in BoxClipped, is held once.
PixelSet Join(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Moves a set of offsets to a centre: the offset {-1, 0} around (50, 60) becomes the pixel (49,
// 60).
PixelSet Around(int cx, int cy, const PixelSet& offsets) {
  PixelSet pixels;
  for (const auto& [dx, dy] : offsets) pixels.insert({cx + dx, cy + dy});
  return pixels;
}

const PixelSet kCircle1 = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The border of a 5 by 5 square without its four corners: (1, 2) is about 2.24 from the centre and
// belongs to the circle, (2, 2) is about 2.83 away and does not.
const PixelSet kCircle2 = {{2, 0},  {-2, 0},  {0, 2}, {0, -2}, {1, 2},  {-1, 2},
                           {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}};

// One request and the complete set of pixels it may ink; an empty set means that nothing may show.
struct DrawCase {
  const char* name;
  std::function<void(Screen&)> draw;
  PixelSet ink;
};

// GoogleTest finds this by its name and the argument's namespace and prints the case name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const DrawCase& test, std::ostream* out) {
  *out << test.name;
}

class ScreenDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ScreenDrawTest, SetsExactlyThesePixels) {
  Screen screen;
  // Set before the draw, because most cases name no colour and rely on the foreground; the circles
  // pass the ink themselves.
  screen.SetColour(kInk);
  GetParam().draw(screen);
  EXPECT_EQ(Inked(screen), GetParam().ink);
}

// The last argument turns the case names into test names, so each must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ScreenDrawTest,
    ::testing::Values(
        // The title bar: the corner at x 640 lies beyond the screen.
        DrawCase{"TitleBar", [](Screen& s) { s.FilledBox(0, 0, 640, 40); },
                 Rectangle(0, 0, 639, 40)},
        DrawCase{"FilledBoxCornersSwapped", [](Screen& s) { s.FilledBox(30, 40, 10, 20); },
                 Rectangle(10, 20, 30, 40)},
        DrawCase{"FilledBoxOnePixel", [](Screen& s) { s.FilledBox(5, 7, 5, 7); }, {{5, 7}}},
        DrawCase{"FilledBoxClippedTopLeft", [](Screen& s) { s.FilledBox(-5, -5, 5, 5); },
                 Rectangle(0, 0, 5, 5)},
        DrawCase{"FilledBoxClippedBottomRight", [](Screen& s) { s.FilledBox(635, 475, 645, 485); },
                 Rectangle(635, 475, 639, 479)},
        DrawCase{"FilledBoxWholeScreenAndMore",
                 [](Screen& s) { s.FilledBox(-100, -100, 1000, 1000); }, Rectangle(0, 0, 639, 479)},
        DrawCase{"FilledBoxesOffScreen",
                 [](Screen& s) {
                   // Each box stops one pixel short of the screen or starts one pixel past it:
                   // beyond the top left corner, then right, below, left and above.
                   s.FilledBox(-10, -10, -1, -1);
                   s.FilledBox(640, 0, 700, 479);
                   s.FilledBox(0, 480, 639, 500);
                   s.FilledBox(-20, 100, -1, 200);
                   s.FilledBox(100, -20, 200, -1);
                 },
                 {}},
        DrawCase{"BoxCornersIncluded", [](Screen& s) { s.Box(10, 20, 30, 40); },
                 Outline(10, 20, 30, 40)},
        DrawCase{"BoxCornersSwapped", [](Screen& s) { s.Box(30, 40, 10, 20); },
                 Outline(10, 20, 30, 40)},
        // The right and bottom sides lie beyond the screen; the others stay.
        DrawCase{"BoxClipped", [](Screen& s) { s.Box(600, 470, 640, 480); },
                 Join(Rectangle(600, 470, 639, 470), Rectangle(600, 470, 600, 479))},
        DrawCase{"BoxOffScreen", [](Screen& s) { s.Box(-30, -30, -1, -1); }, {}},
        DrawCase{"LineHorizontal", [](Screen& s) { s.Line(10, 5, 20, 5); },
                 Rectangle(10, 5, 20, 5)},
        DrawCase{"LineVerticalUpwards", [](Screen& s) { s.Line(7, 30, 7, 10); },
                 Rectangle(7, 10, 7, 30)},
        DrawCase{"LineDiagonal",
                 [](Screen& s) { s.Line(3, 3, 0, 0); },
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        DrawCase{"LineOnePoint", [](Screen& s) { s.Line(9, 9, 9, 9); }, {{9, 9}}},
        DrawCase{"LineClippedLeftAndRight", [](Screen& s) { s.Line(-10, 5, 650, 5); },
                 Rectangle(0, 5, 639, 5)},
        DrawCase{"LineClippedTopAndBottom", [](Screen& s) { s.Line(5, -10, 5, 490); },
                 Rectangle(5, 0, 5, 479)},
        DrawCase{"Radius1", [](Screen& s) { s.Circle(50, 60, 1, kInk); }, Around(50, 60, kCircle1)},
        DrawCase{"Radius2", [](Screen& s) { s.Circle(50, 60, 2, kInk); }, Around(50, 60, kCircle2)},
        DrawCase{"CircleClippedTopLeft",
                 [](Screen& s) { s.Circle(0, 0, 2, kInk); },
                 {{2, 0}, {0, 2}, {1, 2}, {2, 1}}},
        DrawCase{"CircleClippedBottomRight",
                 [](Screen& s) { s.Circle(639, 479, 1, kInk); },
                 {{638, 479}, {639, 478}}},
        // Off the edge a pixel is dropped, not wrapped onto the next row.
        DrawCase{"PixelsOffEveryEdge",
                 [](Screen& s) {
                   s.Pixel(-1, 0);
                   // With pixels stored row by row, y * 640 + x would put (640, 0) at (0, 1), so x
                   // needs its own check against the width.
                   s.Pixel(640, 0);
                   s.Pixel(0, -1);
                   s.Pixel(0, 480);
                   s.Pixel(640, 479);
                 },
                 {}},
        DrawCase{"PixelsInTheCorners",
                 [](Screen& s) {
                   s.Pixel(0, 0);
                   s.Pixel(639, 0);
                   s.Pixel(0, 479);
                   s.Pixel(639, 479);
                 },
                 {{0, 0}, {639, 0}, {0, 479}, {639, 479}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenTest, ColourNamedByTheRequestLeavesTheForegroundAlone) {
  Screen screen;
  screen.SetColour(vga::kYellow);
  screen.FilledBox(0, 0, 9, 9, vga::kBlue);
  screen.Line(0, 20, 9, 20, vga::kRed);
  // No colour is named here, so the pixel shows whether the blue and red requests before it
  // disturbed the yellow foreground.
  screen.Pixel(30, 30);
  EXPECT_EQ(screen.colour(), vga::kYellow);
  EXPECT_EQ(screen.At(5, 5), vga::kBlue);
  EXPECT_EQ(screen.At(5, 20), vga::kRed);
  EXPECT_EQ(screen.At(30, 30), vga::kYellow);
  // Reading outside the screen is allowed and gives black.
  EXPECT_EQ(screen.At(-1, 5), vga::kBlack);
  EXPECT_EQ(screen.At(5, 480), vga::kBlack);
}

TEST(ScreenTest, EveryDrawingRequestRaisesTheGeneration) {
  const std::function<void(Screen&)> draws[] = {
      [](Screen& s) { s.Clear(); },
      [](Screen& s) { s.Pixel(1, 1); },
      [](Screen& s) { s.Line(0, 0, 5, 5); },
      [](Screen& s) { s.Box(0, 0, 5, 5); },
      [](Screen& s) { s.FilledBox(0, 0, 5, 5); },
      [](Screen& s) { s.Circle(10, 10, 2, kInk); },
  };
  Screen screen;
  for (const auto& draw : draws) {
    // The screen is shared by all the requests, so each is measured from where the last one left
    // the counter. Only a rise is required, not its size.
    const auto before = screen.generation();
    draw(screen);
    EXPECT_GT(screen.generation(), before);
  }
}

}  // namespace
}  // namespace kwibo::testing
