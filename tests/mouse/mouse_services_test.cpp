/*
 * Runs Mouse against two test drivers. One records the registers of each request, which shows what
 * Mouse asks for; the other plays a script of button states, which shows what Mouse makes of the
 * answers. The wait tests also check how much of the script was used up.
 */
#include "mouse/mouse_services.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory/scripted_mouse_driver.h"

namespace kwibo {
namespace {

// A driver that answers reset with a given button count and records requests.
class CountingDriver : public MouseDriver {
 public:
  explicit CountingDriver(std::uint16_t buttons) : buttons_(buttons) {}
  void Interrupt(MouseRegisters& registers) override {
    // The copy is taken before bx is answered, so the list holds what Mouse sent and not what it
    // got back.
    requests.push_back(registers);
    if (registers.ax == 0) registers.bx = buttons_;
  }
  std::vector<MouseRegisters> requests;

 private:
  std::uint16_t buttons_;
};

TEST(MouseReset, TheButtonCountDecidesWhetherAMouseIsThere) {
  // Two buttons are the least that count as a mouse. 0xFFFF pins the count as unsigned: read as a
  // signed word it would be -1 and fall below two.
  const struct {
    std::uint16_t buttons;
    bool present;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {0xFFFF, true}};
  for (const auto& c : cases) {
    CountingDriver driver(c.buttons);
    Mouse mouse(driver);
    EXPECT_EQ(mouse.MouseReset(), c.present) << "button count " << c.buttons;
  }
}

TEST(MouseSetRange, AsksForTheHorizontalThenTheVerticalRange) {
  CountingDriver driver(2);
  Mouse mouse(driver);
  // The arguments are two corners, but each request carries the two ends of one axis: 220 and 420
  // go with request 7, 155 and 280 with request 8.
  mouse.MouseSetRange(220, 155, 420, 280);
  ASSERT_EQ(driver.requests.size(), 2u);
  EXPECT_EQ(driver.requests[0].ax, 7);
  EXPECT_EQ(driver.requests[0].cx, 220);
  EXPECT_EQ(driver.requests[0].dx, 420);
  EXPECT_EQ(driver.requests[1].ax, 8);
  EXPECT_EQ(driver.requests[1].cx, 155);
  EXPECT_EQ(driver.requests[1].dx, 280);
}

struct WaitCase {
  const char* name;
  std::vector<MouseStep> steps;
  std::size_t steps_taken;  // how far into the script the wait ends
  int x, y;
};

TEST(MouseWaitClick, CompletesOnlyOnALeftPressAloneFollowedByARelease) {
  const WaitCase cases[] = {
      {"plain left click", {{1, 10, 20}, {0, 10, 20}}, 2, 10, 20},
      {"right click alone is ignored", {{2, 1, 1}, {0, 1, 1}, {1, 5, 6}, {0, 5, 6}}, 4, 5, 6},
      {"middle click alone is ignored", {{4, 1, 1}, {0, 1, 1}, {1, 5, 6}, {0, 5, 6}}, 4, 5, 6},
      {"left and right together do not count",
       {{3, 1, 1}, {0, 1, 1}, {1, 7, 8}, {0, 7, 8}},
       4,
       7,
       8},
      {"left pressed, right joins, both released: still counts",
       {{1, 1, 1}, {3, 1, 1}, {0, 2, 2}},
       3,
       2,
       2},
      {"a press held when the wait begins counts at its release", {{1, 3, 3}, {0, 9, 9}}, 2, 9, 9},
      {"the release position counts, not the press position",
       {{1, 100, 100}, {1, 150, 120}, {0, 200, 140}},
       3,
       200,
       140},
      {"a release with no press first is not a click",
       {{0, 1, 1}, {0, 2, 2}, {1, 4, 4}, {0, 4, 4}},
       4,
       4,
       4},
  };
  for (const auto& c : cases) {
    ScriptedMouseDriver driver;
    MouseRegisters reset{};
    driver.Interrupt(reset);
    for (const auto& step : c.steps) driver.Append(step);
    driver.Append({1, 0, 0});  // a later click the wait must not reach
    Mouse mouse(driver);
    std::int16_t x = -1, y = -1;
    mouse.MouseWaitClick(x, y);
    // The 1 is the extra step appended above. For the plain left click three steps go in and one
    // is left, so two were taken; a wait that ran on would take the third.
    EXPECT_EQ(c.steps.size() + 1 - driver.steps_left(), c.steps_taken) << c.name;
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
}

TEST(MouseWaitClick, ReportsPositionsClampedToTheRange) {
  ScriptedMouseDriver driver;
  Mouse mouse(driver);
  ASSERT_TRUE(mouse.MouseReset());
  mouse.MouseSetRange(220, 155, 420, 280);
  // The click lies left of the range and below it, so each axis is clamped to a different end: 5
  // rises to 220 and 470 falls to 280.
  driver.Click(5, 470);
  std::int16_t x = 0, y = 0;
  mouse.MouseWaitClick(x, y);
  EXPECT_EQ(x, 220);
  EXPECT_EQ(y, 280);
}

}  // namespace
}  // namespace kwibo
