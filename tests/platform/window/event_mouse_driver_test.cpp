#include "platform/window/event_mouse_driver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mouse/mouse_services.h"
#include "platform/window/fake_pointer_window.h"

namespace kwibo::testing {
namespace {

constexpr std::uint16_t kLeft = EventMouseDriver::kLeftButton;
constexpr std::uint16_t kRight = EventMouseDriver::kRightButton;
constexpr std::uint16_t kMiddle = EventMouseDriver::kMiddleButton;

class EventMouseDriverTest : public ::testing::Test {
 protected:
  // Each test starts from a reset and one show, so the pointer is visible and the window has
  // already recorded calls. Tests therefore look at the last entry, or count this first show in.
  EventMouseDriverTest() {
    EXPECT_TRUE(mouse.MouseReset());
    mouse.MouseShow();
  }

  std::pair<int, int> WaitClick() {
    std::int16_t x = 0, y = 0;
    mouse.MouseWaitClick(x, y);
    return {x, y};
  }

  // Bypasses Mouse and hands the driver raw registers, with the request number in ax. The driver
  // writes its answer into the same registers, which are returned.
  MouseRegisters Request(std::uint16_t ax, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    MouseRegisters registers{ax, 0, cx, dx};
    driver.Interrupt(registers);
    return registers;
  }

  FakePointerWindow window;
  EventMouseDriver driver{window.input, window};
  Mouse mouse{driver};
};

TEST_F(EventMouseDriverTest, APressAndReleaseArrivingTogetherMakeOneClick) {
  window.batches = {{Press(kLeft, 300, 330), Release(kLeft, 300, 330)}};
  EXPECT_EQ(WaitClick(), std::pair(300, 330));
  EXPECT_EQ(window.waits, 1);
}

TEST_F(EventMouseDriverTest, TheClickIsWhereTheButtonWentUp) {
  window.batches = {{Press(kLeft, 100, 100)}, {Move(180, 190)}, {Release(kLeft, 250, 260)}};
  EXPECT_EQ(WaitClick(), std::pair(250, 260));
  // One wait for each batch: neither the press nor the move ends the click.
  EXPECT_EQ(window.waits, 3);
}

TEST_F(EventMouseDriverTest, AClickOverBeforeTheWaitIsNotSeen) {
  window.pending = {Press(kLeft, 10, 10), Release(kLeft, 10, 10)};
  window.batches = {{Press(kLeft, 300, 330), Release(kLeft, 300, 330)}};
  EXPECT_EQ(WaitClick(), std::pair(300, 330));
}

TEST_F(EventMouseDriverTest, ChangesLeftQueuedWhenAWaitEndsDoNotReachTheNextWait) {
  // Two clicks arrive together: the first ends the wait, the second is still
  // queued, and it happened before the next wait began.
  window.batches = {{Press(kLeft, 100, 100), Release(kLeft, 100, 100), Press(kLeft, 200, 200),
                     Release(kLeft, 200, 200)},
                    {Press(kLeft, 300, 330), Release(kLeft, 300, 330)}};
  EXPECT_EQ(WaitClick(), std::pair(100, 100));
  EXPECT_EQ(WaitClick(), std::pair(300, 330));
}

TEST_F(EventMouseDriverTest, APressHeldWhenTheWaitStartsCountsAtItsRelease) {
  window.pending = {Press(kLeft, 10, 10)};
  window.batches = {{Release(kLeft, 20, 30)}};
  EXPECT_EQ(WaitClick(), std::pair(20, 30));
  // The press was already there when the wait began, so the window is waited on only for the
  // release.
  EXPECT_EQ(window.waits, 1);
}

TEST_F(EventMouseDriverTest, OnlyTheLeftButtonAloneStartsAClick) {
  window.batches = {
      {Press(kRight, 1, 1), Release(kRight, 1, 1)},
      {Press(kMiddle, 2, 2), Release(kMiddle, 2, 2)},
      // Right first: the left button is never down alone.
      {Press(kRight, 3, 3), Press(kLeft, 3, 3), Release(kLeft, 3, 3), Release(kRight, 3, 3)},
      {Press(kLeft, 400, 300), Release(kLeft, 400, 300)},
  };
  EXPECT_EQ(WaitClick(), std::pair(400, 300));
}

TEST_F(EventMouseDriverTest, EachButtonRequestReportsTheNextChangeAndOtherwiseWaits) {
  window.pending = {Move(50, 60)};
  MouseRegisters first = Request(5);
  EXPECT_EQ(first.ax, 0);  // the state as the wait begins, at once
  EXPECT_EQ(window.waits, 0);

  window.batches = {{Press(kLeft, 70, 80), Move(90, 90), Release(kLeft, 100, 110)}};
  // The request ends at the press and leaves the move and the release queued. The next one passes
  // over the move and ends at the release, whose x of 100 request 3 then reports.
  EXPECT_EQ(Request(5).ax, kLeft);
  EXPECT_EQ(window.waits, 1);
  const MouseRegisters released = Request(5);
  EXPECT_EQ(released.ax, 0);
  EXPECT_EQ(window.waits, 1);  // already queued: no second wait
  EXPECT_EQ(Request(3).cx, 100);

  // Asked again with nothing new, the driver blocks on the window, never spins.
  Request(5);
  // The request just above returns without waiting. This one reaches the window, which counts the
  // wait before it throws, so the count goes from 1 to 2.
  EXPECT_THROW(Request(5), NothingMoreArrives);
  EXPECT_EQ(window.waits, 2);
}

TEST_F(EventMouseDriverTest, TheHideCounterWorksAsADosDriversDoes) {
  // Reset hides; the fixture's show made it visible.
  EXPECT_EQ(window.shown, (std::vector<bool>{true}));
  // Request 1 shows, 2 hides and 0 resets. Shows on a visible pointer do not pile up: after two
  // extra ones a single hide still hides it. Hides do pile up: after two, the first show leaves it
  // hidden and the second brings it back.
  const struct {
    std::uint16_t request;
    bool visible;
  } steps[] = {
      {1, true},  {1, true},  {2, false}, {1, true},  {2, false},
      {2, false}, {1, false}, {1, true},  {0, false}, {1, true},
  };
  for (const auto& step : steps) {
    Request(step.request);
    EXPECT_EQ(driver.cursor_visible(), step.visible) << "after request " << step.request;
  }
  // The window is told only when visibility changes: the ten steps add six entries to the
  // fixture's one.
  EXPECT_EQ(window.shown, (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(EventMouseDriverTest, ResetReportsAThreeButtonMouseHiddenInTheMiddle) {
  const MouseRegisters reset = Request(0);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 3);
  EXPECT_FALSE(driver.cursor_visible());
  EXPECT_EQ(driver.range(), (Rect{0, 0, 639, 479}));
  EXPECT_EQ(window.confined_to.back(), (Rect{0, 0, 639, 479}));
  EXPECT_EQ(window.moved_to.back(), std::pair(320, 240));
  const MouseRegisters position = Request(3);
  EXPECT_EQ(position.cx, 320);
  EXPECT_EQ(position.dx, 240);
}

// A click inside the screen but outside the range still counts, moved to the nearest allowed
// point: with 220,155..420,280 a click at 10,10 reports 220,155. The fourth case gives the corners
// the wrong way round and must act as the same range.
TEST_F(EventMouseDriverTest, EveryReportedPositionIsClampedToTheRange) {
  const struct {
    int min_x, min_y, max_x, max_y;
    int click_x, click_y;
    int x, y;
  } cases[] = {
      {0, 0, 639, 479, 639, 479, 639, 479},     {100, 50, 640, 480, 0, 0, 100, 50},
      {220, 155, 420, 280, 10, 10, 220, 155},   {420, 280, 220, 155, 500, 300, 420, 280},
      {220, 155, 420, 280, 300, 200, 300, 200},
  };
  for (const auto& c : cases) {
    mouse.MouseSetRange(c.min_x, c.min_y, c.max_x, c.max_y);
    window.batches = {{Press(kLeft, c.click_x, c.click_y), Release(kLeft, c.click_x, c.click_y)}};
    EXPECT_EQ(WaitClick(), std::pair(c.x, c.y)) << c.click_x << "," << c.click_y;
  }
  EXPECT_EQ(window.confined_to.back(), (Rect{220, 155, 420, 280}));
}

TEST_F(EventMouseDriverTest, AButtonChangeBesideTheScreenMakesNoClick) {
  // Over the window's bars (or outside the window) positions lie outside the
  // screen. Each script ends with a click at 300,200 that must be the one seen.
  const struct {
    const char* what;
    Batch before;
  } cases[] = {
      {"a click right of the screen", {Press(kLeft, 700, 330), Release(kLeft, 700, 330)}},
      {"a click left of it", {Press(kLeft, -1, 330), Release(kLeft, -1, 330)}},
      {"a click above it", {Press(kLeft, 320, -1), Release(kLeft, 320, -1)}},
      {"a click below it", {Press(kLeft, 320, 480), Release(kLeft, 320, 480)}},
      {"a press beside it, released over it", {Press(kLeft, 640, 330), Release(kLeft, 515, 330)}},
      {"a press over it, released beside it", {Press(kLeft, 515, 330), Release(kLeft, 640, 330)}},
  };
  for (const auto& c : cases) {
    window.batches = {c.before, {Press(kLeft, 300, 200), Release(kLeft, 300, 200)}};
    EXPECT_EQ(WaitClick(), std::pair(300, 200)) << c.what;
    // An empty script shows that the driver waited on past the first batch, and did not merely
    // report a suitable position for it.
    EXPECT_TRUE(window.batches.empty()) << c.what;
  }
}

// A window may report a button change beside the screen with no motion
// before it (the pointer came in over a bar): the pointer still goes there,
// to the screen's edge, as the position a wait begins with says.
TEST_F(EventMouseDriverTest, AButtonChangeBesideTheScreenMovesThePointerThere) {
  const struct {
    const char* what;
    FakeEvent change;
    int x, y;
  } cases[] = {
      {"a press right of the screen", Press(kLeft, 700, 330), 639, 330},
      {"a release left of it", Release(kRight, -5, 100), 0, 100},
      {"a press below it", Press(kMiddle, 200, 600), 200, 479},
  };
  for (const auto& c : cases) {
    mouse.MouseSetPos(320, 240);
    window.pending = {c.change};
    const MouseRegisters state = Request(5);
    EXPECT_EQ(state.ax, 0) << c.what;
    EXPECT_EQ(state.cx, c.x) << c.what;
    EXPECT_EQ(state.dx, c.y) << c.what;
    Request(3);
  }
}

// A button event that changes no button (a release of one not held, a press
// of one held already) is no change to report: the request waits on.
TEST_F(EventMouseDriverTest, AnEventThatChangesNoButtonIsNotReported) {
  Request(5);
  window.batches = {{Release(kLeft, 100, 100)},
                    {Press(kLeft, 150, 150)},
                    {Press(kLeft, 200, 200)},
                    {Release(kLeft, 250, 250)}};
  const MouseRegisters pressed = Request(5);
  EXPECT_EQ(pressed.ax, kLeft);
  EXPECT_EQ(pressed.cx, 150);
  EXPECT_EQ(window.waits, 2);
  const MouseRegisters released = Request(5);
  EXPECT_EQ(released.ax, 0);
  EXPECT_EQ(released.cx, 250);
  EXPECT_EQ(window.waits, 4);
}

TEST_F(EventMouseDriverTest, APressHeldBesideTheScreenWhenTheWaitStartsIsNoPress) {
  window.pending = {Press(kLeft, 700, 100)};
  window.batches = {{Release(kLeft, 320, 100)}, {Press(kLeft, 300, 200), Release(kLeft, 300, 200)}};
  EXPECT_EQ(WaitClick(), std::pair(300, 200));
  // The ignored press must not linger as a button held down either.
  EXPECT_EQ(Request(3).bx, 0);
}

TEST_F(EventMouseDriverTest, SettingThePositionClampsItAndMovesThePointer) {
  mouse.MouseSetRange(0, 0, 640, 480);
  mouse.MouseSetPos(200, 100);
  EXPECT_EQ(window.moved_to.back(), std::pair(200, 100));
  mouse.MouseSetRange(220, 155, 420, 280);
  mouse.MouseSetPos(0, 1000);
  // Each axis is clamped by itself: x goes up from 0 to 220, y down from 1000 to 280.
  EXPECT_EQ(window.moved_to.back(), std::pair(220, 280));
  // No event is scripted here, so the driver reports the position it set, without the window
  // sending a move back.
  const MouseRegisters position = Request(3);
  EXPECT_EQ(position.cx, 220);
  EXPECT_EQ(position.dx, 280);
}

}  // namespace
}  // namespace kwibo::testing
