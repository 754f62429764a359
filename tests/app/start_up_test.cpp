/*
 * These tests run the whole program on a scripted machine and judge it by its exit status, its
 * text output and the pixels left on the screen. Mouse clicks are queued before Run; a run that
 * uses them up without ending leaves the status without a value. Where a test has a TempFolder, it
 * is made before the run, because the program looks for its font there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace kwibo::testing {
namespace {

TEST(StartUp, WithoutMouseLeavesForTextModeWithTheMessage) {
  ScriptedRun run(/*mouse_present=*/false);
  run.Run();
  // Without a mouse the program could not do its job: status 1.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.machine.printed_lines(),
            (std::vector<std::string>{"Microsoft muis niet gevonden", ""}));
  EXPECT_FALSE(run.machine.graphics_open());
  // One opening together with a closed screen shows that graphics mode was entered and left again,
  // not merely skipped.
  EXPECT_EQ(run.machine.graphics_openings(), 1);
  // No frame was drawn.
  EXPECT_EQ(CountColour(run, vga::kBlue, 0, 0, 639, 479), 0);
}

TEST(StartUp, DrawsTheFrameAndTheMenuAndWaitsWithTheCursorShown) {
  ScriptedRun run;
  run.Run();
  ASSERT_FALSE(run.status.has_value()) << "the program should wait at the menu";
  const ScriptedMouseDriver& mouse = run.machine.mouse();
  EXPECT_TRUE(mouse.cursor_visible());
  EXPECT_EQ(std::pair(mouse.x(), mouse.y()), std::pair(200, 100));
  EXPECT_EQ(std::pair(mouse.max_x(), mouse.max_y()), std::pair(640, 480));

  // The bars: blue with yellow texts, nothing else.
  const int bar_pixels = 640 * 41 + 640 * 20;
  // Both ends of a range count, so rows 0 to 40 and 460 to 479 give 26240 + 12800 = 39040 pixels.
  // Blue and yellow adding up to that leaves no room for a third colour.
  EXPECT_EQ(CountColour(run, vga::kBlue, 0, 0, 639, 40) +
                CountColour(run, vga::kYellow, 0, 0, 639, 40) +
                CountColour(run, vga::kBlue, 0, 460, 639, 479) +
                CountColour(run, vga::kYellow, 0, 460, 639, 479),
            bar_pixels);
  EXPECT_GT(CountColour(run, vga::kYellow, 180, 2, 330, 40), 0) << "KWIBO";
  EXPECT_GT(CountColour(run, vga::kYellow, 330, 13, 520, 40), 0) << "ver. 1.0";
  EXPECT_GT(CountColour(run, vga::kYellow, 210, 463, 639, 479), 0) << "credit line";
  // The title reaches below row 40; the first clearing of the play area covers it.
  EXPECT_EQ(CountColour(run, vga::kLightGrey, 0, 41, 639, 69), 640 * 29);

  // The buttons: red, yellow outlines, black labels; grey between them.
  for (const int top : {70, 150, 230, 310}) {
    EXPECT_EQ(PixelAt(run, 170, top), vga::kYellow);
    EXPECT_EQ(PixelAt(run, 470, top + 50), vga::kYellow);
    EXPECT_EQ(PixelAt(run, 171, top + 1), vga::kRed);
    // The threshold only proves that a label is there; its exact shape is left open.
    EXPECT_GT(CountColour(run, vga::kBlack, 171, top + 1, 469, top + 49), 100) << top;
    EXPECT_EQ(CountColour(run, vga::kYellow, 171, top + 1, 469, top + 49), 0) << top;
    // Buttons are 51 rows high and start 80 apart, so top + 60 falls below each one: row 130 lies
    // between 120 and 150.
    EXPECT_EQ(PixelAt(run, 300, top + 60), vga::kLightGrey);
  }
  EXPECT_EQ(run.machine.screen().colour(), vga::kBlack);
}

TEST(StartUp, AMissingFontEndsWithAClearMessageAndCreatesNothing) {
  TempFolder folder;
  ScriptedRun run;
  run.Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.machine.graphics_open());
  // The assertion must stop the test here, since the next line reads element 0.
  ASSERT_EQ(run.machine.error_lines().size(), 1u);
  const std::string& message = run.machine.error_lines()[0];
  EXPECT_NE(message.find("system.cpf"), std::string::npos) << message;
  EXPECT_NE(message.find(folder.path().string()), std::string::npos) << message;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(StartUp, AFolderInPlaceOfTheFontEndsWithAClearMessage) {
  TempFolder folder;
  // The name exists but is a folder, so a check for existence alone would not catch this case.
  std::filesystem::create_directory(folder.path() / "system.cpf");
  ScriptedRun run;
  run.Run();
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.machine.error_lines().size(), 1u);
  EXPECT_NE(run.machine.error_lines()[0].find("not a regular file"), std::string::npos);
}

TEST(StartUp, AShortFontLoadsWithAWarningAndTheMenuStillWorks) {
  TempFolder folder;
  // After the 10 header bytes only 15 remain, one short of the first 16-byte glyph.
  folder.Write("system.cpf", std::string(25, '\xFF'));
  ScriptedRun run;
  // This point lies in the fourth button, rows 310 to 360, and choosing it ends the program with
  // status 0.
  run.machine.mouse().Click(300, 330);
  run.Run();
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.machine.error_lines().size(), 1u);
  EXPECT_NE(run.machine.error_lines()[0].find("warning"), std::string::npos);
}

}  // namespace
}  // namespace kwibo::testing
