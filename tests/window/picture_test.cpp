// The picture in the real window (under Xvfb): what a present sends after
// only part of the screen changed, the picture's size and place in each
// scaling mode with clicks on every button's corners, a screen smaller than
// the picture, and displays of 16-bit, 30-bit and palettised 8-bit pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "platform/util/geometry.h"
#include "platform/window/window_scale.h"
#include "support/window/kwibo_session.h"
#include "support/window/window_picture.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

// The buttons as drawn, both corners included.
constexpr Rect kSpelen{170, 70, 470, 120}, kHelpButton{170, 150, 470, 200},
    kInfoButton{170, 230, 470, 280}, kEindeButton{170, 310, 470, 360};
constexpr Rect kDobbellenButton{400, 300, 630, 350}, kStoppenButton{400, 380, 630, 430};

std::vector<Point> CornersOf(const Rect& area) {
  return {{area.x1, area.y1}, {area.x2, area.y1}, {area.x1, area.y2}, {area.x2, area.y2}};
}

std::string Named(const std::string& button, const Point& corner) {
  return button + " at " + std::to_string(corner.x) + "," + std::to_string(corner.y);
}

// The program on an X screen of the size and depth (Xvfb's -screen 0), in
// the scaling mode; the mode is passed to the program only when `passed`.
SessionSetup On(const std::string& screen, ScalingMode mode = ScalingMode::kAuto,
                bool passed = false) {
  static const char* const kModeNames[] = {"auto", "integer", "fit"};
  SessionSetup setup;
  setup.screen = screen;
  setup.scaling = mode;
  if (passed) setup.arguments = {std::string("--scaling=") + kModeNames[static_cast<int>(mode)]};
  return setup;
}

// A die's centre; die 1 to 5.
Point Die(int die) {
  return {42 * die + 376 + 13, 93};
}

// Each step is held against the in-memory program after the same clicks, so
// the window must show every change the partial presents sent; the picture
// after them must then equal the one a full repaint draws.
TEST(PicturePresents, OnlyTheChangesAtScaleTwoInALetterboxedWindowEqualAFullRepaint) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("1600x1200x24")));
  // Scale 2 with bars of 60 and 20 pixels around it.
  ASSERT_TRUE(session.Resize(1400, 1000));
  ASSERT_TRUE(session.ShowsAsReplayed("the menu at 1400x1000"));
  ASSERT_EQ(session.shot().width, 1400);
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("the first throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("die 1 held", Die(1)));
  ASSERT_TRUE(session.Play("die 4 held", Die(4)));
  ASSERT_TRUE(session.Play("the second throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("die 1 let go", Die(1)));
  ASSERT_TRUE(session.Play("the first row scored", {100, 80}));
  const RgbImage after_changes = session.shot();

  // A new window surface, twice: all of the picture drawn anew.
  ASSERT_TRUE(session.Resize(1402, 1000));
  ASSERT_TRUE(session.ShowsAsReplayed("the sheet at 1402x1000"));
  ASSERT_TRUE(session.Resize(1400, 1000));
  ASSERT_TRUE(session.ShowsAsReplayed("the sheet at 1400x1000 again"));
  EXPECT_TRUE(session.shot().pixels == after_changes.pixels);
}

struct WindowCase {
  const char* name;
  ScalingMode mode;
  int width, height;  // 0: as the window opens, at scale 2 on the 1600x1200 screen
  Rect picture;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
  *out << c.name;
}

class ScalingModes : public ::testing::TestWithParam<WindowCase> {};

// The picture lies where the mode puts it (the screenshot equal, pixel for
// pixel, to the screen scaled so, the bars black), and a click on any corner
// pixel of a button acts on it.
TEST_P(ScalingModes, PlaceThePictureAndTakeClicksOnEveryButtonCorner) {
  const WindowCase& c = GetParam();
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("1600x1200x24", c.mode, true)));
  if (c.width > 0) {
    ASSERT_TRUE(session.Resize(c.width, c.height));
  }
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  const RgbImage& shot = session.shot();
  EXPECT_EQ(ViewportFor(c.mode, shot.width, shot.height), c.picture)
      << shot.width << "x" << shot.height;

  // The window must agree with the in-memory program after every click: a
  // corner the window missed would leave it on another screen. A game begun
  // by each corner of SPELEN, a throw in it by one of DOBBELLEN's, and left
  // by one of STOPPEN's.
  for (std::size_t i = 0; i < 4; ++i) {
    const Point start = CornersOf(kSpelen)[i];
    const Point throw_corner = CornersOf(kDobbellenButton)[i];
    const Point stop = CornersOf(kStoppenButton)[i];
    ASSERT_TRUE(session.Play(Named("SPELEN", start), start));
    ASSERT_TRUE(session.Play(Named("DOBBELLEN", throw_corner), throw_corner));
    ASSERT_TRUE(session.Play(Named("STOPPEN", stop), stop));
  }
  for (const Point& corner : CornersOf(kHelpButton)) {
    ASSERT_TRUE(session.Play(Named("HELP", corner), corner));
    ASSERT_TRUE(session.Play("MENU", click::kMenu));
  }
  for (const Point& corner : CornersOf(kInfoButton)) {
    ASSERT_TRUE(session.Play(Named("INFO", corner), corner));
    ASSERT_TRUE(session.Play("the menu after INFO", click::kMenu));
  }
  const Point einde = CornersOf(kEindeButton)[3];
  ASSERT_TRUE(session.Click(einde));
  EXPECT_EQ(session.program().WaitForExit(10s), 0) << session.program().standard_error();
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, ScalingModes,
    ::testing::Values(
        WindowCase{"AutoAsOpened", ScalingMode::kAuto, 0, 0, Rect::Sized(0, 0, 1280, 960)},
        WindowCase{"AutoWholeScaleWithBars", ScalingMode::kAuto, 1440, 1050,
                   Rect::Sized(80, 45, 1280, 960)},
        WindowCase{"AutoFitted", ScalingMode::kAuto, 1366, 768, Rect::Sized(171, 0, 1024, 768)},
        WindowCase{"FitWide", ScalingMode::kFit, 1200, 800, Rect::Sized(67, 0, 1066, 800)},
        WindowCase{"FitTall", ScalingMode::kFit, 1000, 800, Rect::Sized(0, 25, 1000, 750)},
        WindowCase{"Integer", ScalingMode::kInteger, 1000, 800, Rect::Sized(180, 160, 640, 480)}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// A screen smaller than the picture (a small VNC session): the window on it,
// the whole picture scaled down into it, and every button within reach.
TEST(SmallScreen, ShowsAllOfThePictureScaledDownWithEveryButtonInReach) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("320x240x24")));
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  EXPECT_EQ(session.shot().width, 320);
  EXPECT_EQ(session.shot().height, 240);
  EXPECT_EQ(session.x().WindowPosition(session.window()), (std::pair{0, 0}));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("the menu again", click::kStoppen));
  ASSERT_TRUE(session.Play("help", click::kHelp));
  ASSERT_TRUE(session.Play("the next help page", click::kNextPage));
  ASSERT_TRUE(session.Play("the previous help page", click::kPreviousPage));
  ASSERT_TRUE(session.Play("the menu from help", click::kMenu));
  ASSERT_TRUE(session.Play("info", click::kInfo));
  ASSERT_TRUE(session.Play("the menu from info", click::kMenu));
  ASSERT_TRUE(session.Click(click::kEinde));
  EXPECT_EQ(session.program().WaitForExit(10s), 0) << session.program().standard_error();
}

// A desktop lower than the picture but wide enough: the height alone decides,
// and the window is the picture fitted to it, 533x400, at the top left.
TEST(SmallScreen, LowerOnlyFitsThePictureToTheHeight) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("1024x400x24")));
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  EXPECT_EQ(session.shot().width, 533);
  EXPECT_EQ(session.shot().height, 400);
  EXPECT_EQ(session.x().WindowPosition(session.window()), (std::pair{0, 0}));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
}

// In integer mode the picture cannot shrink: the window keeps the screen's
// size, with its top left corner on the screen.
TEST(SmallScreen, PutsAWholeScaleWindowWithItsTopLeftOnTheScreen) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("320x240x24", ScalingMode::kInteger, true)));
  EXPECT_EQ(session.x().WindowPosition(session.window()), (std::pair{0, 0}));
}

// At depth 16 the window draws the same picture as at 24 bits, within what
// 5, 6 and 5 bits a channel keep of it.
TEST(SixteenBitDisplay, ShowsTheMenuAndAThrowAsAt24Bits) {
  KwiboSession session;
  SessionSetup setup = On("1024x768x16");
  setup.bits = {5, 6, 5};
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("a die held", Die(2)));
}

// A display of 30-bit pixels has no surface SDL can draw into; the window
// takes the 32-bit visual the display also offers (Xvfb's, for compositing; it
// has no 24-bit one) and shows the picture exactly.
TEST(ThirtyBitDisplay, ShowsTheMenuAndAThrowExactly) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("1024x768x30")));
  EXPECT_EQ(session.x().Depth(session.window()), 32);
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a throw", click::kDobbellen));
}

// At depth 8 the screen's pixels are indices into a colour map: the window
// allocates the 16 colours in its own and shows them exactly; a game can be
// played to a throw and left again.
TEST(EightBitDisplay, ShowsThePaletteColoursAndIsPlayable) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, On("1024x768x8")));
  ASSERT_TRUE(session.ShowsAsReplayed("the menu"));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("the menu again", click::kStoppen));
  ASSERT_TRUE(session.Click(click::kEinde));
  EXPECT_EQ(session.program().WaitForExit(10s), 0) << session.program().standard_error();
}

}  // namespace
}  // namespace kwibo::testing
