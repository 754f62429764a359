/*
 * Opens the info screen from the main menu and checks it by counting colours in areas and probing
 * single pixels, with no stored picture to compare against. DieValueAt turns the drawn dice back
 * into numbers. How the screen is left is tested against reference runs: a complete click must
 * give the untouched menu, a mere press the unchanged info screen.
 */
#include "app/info_screen.h"

#include <gtest/gtest.h>

#include <array>

#include "dice/die_face.h"
#include "support/scripted_run.h"

namespace kwibo::testing {
namespace {

constexpr int kInfoX = 300, kInfoY = 255;

// The value a die at (x, y) shows, read from four of its pip places; 0 when
// there is no die face there.
int DieValueAt(const ScriptedRun& run, int x, int y) {
  if (PixelAt(run, x, y) != vga::kBlue || PixelAt(run, x + 1, y + 1) != vga::kWhite) return 0;
  const auto pip = [&](int dx, int dy) { return PixelAt(run, x + dx, y + dy) == vga::kBlack; };
  // These places are enough to tell six faces apart: a 3 has the top left and centre pips but no
  // top right one, and only a 6 has the middle left one.
  const bool centre = pip(13, 13), top_left = pip(6, 6), top_right = pip(20, 6);
  if (!top_left) return centre ? 1 : 0;
  if (!top_right) return centre ? 3 : 2;
  if (pip(6, 13)) return 6;
  return centre ? 5 : 4;
}

TEST(InfoScreen, ShowsTheMakerTheDiceStripAndTheHint) {
  ScriptedRun run;
  run.machine.mouse().Click(kInfoX, kInfoY);
  run.Run();
  ASSERT_FALSE(run.status.has_value());
  EXPECT_TRUE(run.machine.mouse().cursor_visible());

  EXPECT_GT(CountColour(run, vga::kRed, 50, 50, 50 + 12 * 35, 114), 1000) << "maker's name";
  EXPECT_GT(CountColour(run, vga::kBlack, 501, 85, 581, 100), 0) << "NEDERLAND";
  EXPECT_EQ(CountColour(run, vga::kBlack, 0, 85, 500, 100), 0) << "NEDERLAND starts at 501";
  // The lines between the name and the dice are empty: nothing but grey.
  EXPECT_EQ(CountColour(run, vga::kLightGrey, 0, 115, 639, 237), 640 * 123);

  const std::array<int, 12> strip{1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 12; ++i) {
    const int x = 10 + 54 * i;
    EXPECT_EQ(DieValueAt(run, x, 238), strip[i]) << "die " << i + 1;
    // Twelve dice have only eleven gaps; the last die starts at 604 and its right edge, 26 further
    // on, is checked after the loop.
    if (i < 11) {
      EXPECT_EQ(PixelAt(run, x + kDieSize, 250), vga::kLightGrey) << "gap " << i + 1;
    }
  }
  EXPECT_EQ(PixelAt(run, 630, 264), vga::kBlue) << "the strip ends at x 630";

  EXPECT_GT(CountColour(run, vga::kBlack, 11, 287, 639, 302), 0) << "programmer line";
  EXPECT_GT(CountColour(run, vga::kBlack, 11, 303, 639, 318), 0) << "contact line";
  EXPECT_EQ(CountColour(run, vga::kLightGrey, 0, 319, 639, 439), 640 * 121);
  EXPECT_GT(CountColour(run, vga::kYellow, 159, 441, 158 + 39 * 9, 456), 0) << "the hint";
}

TEST(InfoScreen, AnyCompleteClickLeadsBackToTheMenu) {
  ScriptedRun menu;
  menu.Run();
  // The third point lies on the menu's own info button, so a click that was acted on twice would
  // open this screen again.
  for (const auto& [x, y] : {std::pair{5, 5}, {639, 479}, {kInfoX, kInfoY}, {320, 440}}) {
    ScriptedRun run;
    run.machine.mouse().Click(kInfoX, kInfoY);
    run.machine.mouse().Click(x, y);
    run.Run();
    ASSERT_FALSE(run.status.has_value());
    EXPECT_EQ(run.machine.screen().pixels(), menu.machine.screen().pixels()) << x << "," << y;
    EXPECT_TRUE(run.machine.mouse().cursor_visible());
  }
}

TEST(InfoScreen, APressWithoutReleaseStaysOnTheInfoScreen) {
  ScriptedRun shown;
  shown.machine.mouse().Click(kInfoX, kInfoY);
  shown.Run();
  ScriptedRun pressed;
  pressed.machine.mouse().Click(kInfoX, kInfoY);
  // Two steps with the button held down and no step that lets it go, so the click never completes.
  pressed.machine.mouse().Append({1, 320, 240});
  pressed.machine.mouse().Append({1, 320, 240});
  pressed.Run();
  ASSERT_FALSE(pressed.status.has_value());
  EXPECT_EQ(pressed.machine.screen().generation(), shown.machine.screen().generation());
  EXPECT_EQ(pressed.machine.screen().pixels(), shown.machine.screen().pixels());
}

}  // namespace
}  // namespace kwibo::testing
