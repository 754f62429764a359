/*
 * Tests the main menu's hit test as a plain function and then the menu as part of whole runs. Each
 * run has its clicks, a closed window or a lost console set up before it starts, and is judged by
 * its exit status, the lines it printed and its final screen. A status without a value means that
 * the program had not ended when the script ran out.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "support/scripted_run.h"

namespace kwibo::testing {
namespace {

TEST(MainMenuChoice, EachButtonTakesItsDrawnRectangleOutlineIncluded) {
  // All four edges belong to a button: x 170 and 470 hit while 169 and 471 miss, and y 70 to 120
  // hits while 69 and 121 miss. The last case has x 640, one past the last pixel column.
  const struct {
    int x, y;
    std::optional<NextScreen> choice;
  } cases[] = {
      {170, 70, NextScreen::kGame},  {470, 120, NextScreen::kGame}, {169, 70, std::nullopt},
      {471, 100, std::nullopt},      {300, 69, std::nullopt},       {300, 121, std::nullopt},
      {300, 130, std::nullopt},      {300, 150, NextScreen::kHelp}, {300, 200, NextScreen::kHelp},
      {300, 230, NextScreen::kInfo}, {300, 280, NextScreen::kInfo}, {300, 310, NextScreen::kExit},
      {470, 360, NextScreen::kExit}, {300, 361, std::nullopt},      {300, 300, std::nullopt},
      {640, 400, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MainMenuChoice({c.x, c.y}), c.choice) << c.x << "," << c.y;
  }
}

TEST(MainMenu, EindeLeavesWithTheFarewellAndStatusZero) {
  ScriptedRun run;
  run.machine.mouse().Click(300, 330);
  run.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(run.machine.graphics_open());
  EXPECT_EQ(run.machine.printed_lines(),
            (std::vector<std::string>{"Adios: tot de volgende keer !!!", ""}));
  EXPECT_FALSE(run.machine.mouse().cursor_visible());
}

TEST(MainMenu, ClosingTheWindowEndsAsEindeDoes) {
  ScriptedRun run;
  run.machine.mouse().CloseWindow();
  run.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.machine.printed_lines(),
            (std::vector<std::string>{"Adios: tot de volgende keer !!!", ""}));
}

TEST(MainMenu, AFarewellTheConsoleDoesNotTakeEndsWithStatusOneAndOneErrorLine) {
  // Both ways out print the farewell, so each must report the lost console in the same way.
  for (const bool by_einde : {true, false}) {
    ScriptedRun run;
    if (by_einde) {
      run.machine.mouse().Click(300, 330);
    } else {
      run.machine.mouse().CloseWindow();
    }
    run.machine.LoseConsole();
    run.Run();
    EXPECT_EQ(run.status, 1) << (by_einde ? "EINDE" : "window closed");
    EXPECT_TRUE(run.machine.printed_lines().empty());
    EXPECT_EQ(run.machine.error_lines(),
              (std::vector<std::string>{"kwibo: cannot write to standard output"}));
  }
}

TEST(MainMenu, AClickOffTheButtonsChangesNothing) {
  ScriptedRun untouched;
  untouched.Run();
  ScriptedRun clicked;
  // The clicks share one run, so an effect of any of them would still show at the end.
  for (const auto& [x, y] : {std::pair{169, 70}, {471, 100}, {300, 130}, {5, 5}, {300, 450}}) {
    clicked.machine.mouse().Click(x, y);
  }
  clicked.Run();
  ASSERT_FALSE(clicked.status.has_value());
  EXPECT_EQ(clicked.machine.screen().pixels(), untouched.machine.screen().pixels());
  // Equal pixels alone would also allow a menu that was drawn over itself.
  EXPECT_EQ(clicked.machine.screen().generation(), untouched.machine.screen().generation());
  EXPECT_TRUE(clicked.machine.mouse().cursor_visible());
  EXPECT_TRUE(clicked.machine.tones().empty());
  EXPECT_EQ(clicked.machine.beeps(), 0);
}

TEST(MainMenu, LooksTheSameAfterEveryOtherScreen) {
  ScriptedRun first;
  first.Run();
  // Each visit is one click into a screen and one out of it; pixels that the other screen left
  // behind would make the menu differ from the one shown at start-up.
  const struct {
    const char* name;
    std::pair<int, int> enter, leave;
  } visits[] = {
      {"game, then STOPPEN", {300, 90}, {500, 400}},
      {"help, then MENU", {300, 175}, {320, 440}},
      {"info, then any click", {300, 255}, {5, 5}},
  };
  for (const auto& visit : visits) {
    ScriptedRun run;
    run.machine.mouse().Click(visit.enter.first, visit.enter.second);
    run.machine.mouse().Click(visit.leave.first, visit.leave.second);
    run.Run();
    EXPECT_EQ(run.machine.screen().pixels(), first.machine.screen().pixels()) << visit.name;
  }
}

}  // namespace
}  // namespace kwibo::testing
