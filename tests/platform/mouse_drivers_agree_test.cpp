#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/memory/scripted_mouse_driver.h"
#include "platform/window/event_mouse_driver.h"
#include "platform/window/fake_pointer_window.h"

namespace kwibo::testing {
namespace {

// One request of the program and, for a button-state request, the buttons and
// position the player has by the time it is made.
struct Step {
  MouseRequest request;
  std::uint16_t cx = 0, dx = 0;
  PointerState player{};
};

constexpr std::uint16_t kLeft = MouseDriver::kLeftButton;
constexpr std::uint16_t kRight = MouseDriver::kRightButton;
constexpr std::uint16_t kMiddle = MouseDriver::kMiddleButton;

constexpr std::uint16_t Word(int value) {
  return static_cast<std::uint16_t>(value);
}

// Gives the event driver the player's pointer as window events: the first
// button-state request of a wait finds them already arrived, each later one
// receives them while it waits.
class EventFeed {
 public:
  explicit EventFeed(FakePointerWindow& window) : window_(window) {}

  void Before(const Step& step) {
    const bool button_state = step.request == MouseRequest::kButtonState;
    if (button_state) {
      const Batch events = EventsTo(step.player);
      if (in_wait_) {
        window_.batches.push_back(events);
      } else {
        window_.pending = events;
      }
    }
    in_wait_ = button_state;
  }

 private:
  Batch EventsTo(const PointerState& player) {
    Batch events;
    int changes = 0;
    for (const std::uint16_t button : {kLeft, kRight, kMiddle}) {
      const bool down = (player.buttons & button) != 0;
      if (down == ((held_ & button) != 0)) continue;
      events.push_back({button, down, player.x, player.y});
      ++changes;
    }
    if (changes == 0) events.push_back(Move(player.x, player.y));
    // Within a wait each request reports one change: the table must not hide two in one step.
    if (in_wait_) {
      EXPECT_EQ(changes, 1) << "a step inside a wait changes exactly one button";
    }
    held_ = player.buttons;
    return events;
  }

  FakePointerWindow& window_;
  std::uint16_t held_ = 0;
  bool in_wait_ = false;
};

TEST(MouseDrivers, AnswerTheSameRequestsAlike) {
  using R = MouseRequest;
  const std::vector<Step> steps = {
      {R::kReset},
      {R::kPosition},
      {R::kShowCursor},
      {R::kShowCursor},
      {R::kHideCursor},
      {R::kHideCursor},
      {R::kShowCursor},
      {R::kSetPosition, 200, 100},
      {R::kPosition},
      // The ends of a range in either order; the pointer moves into it.
      {R::kHorizontalRange, 420, 220},
      {R::kVerticalRange, 155, 280},
      {R::kPosition},
      {R::kSetPosition, 0, 1000},
      {R::kPosition},
      // A wait: clicks outside the range are reported at its edge. (Only
      // inside the screen: the event driver takes no button change beside it.)
      {R::kButtonState, 0, 0, {0, 300, 200}},
      {R::kButtonState, 0, 0, {kLeft, 10, 10}},
      {R::kButtonState, 0, 0, {kLeft | kRight, 500, 400}},
      {R::kButtonState, 0, 0, {kLeft, 400, 300}},
      {R::kButtonState, 0, 0, {0, 410, 270}},
      {R::kPosition},
      {R::kPosition},
      {R::kHorizontalRange, 0, 639},
      {R::kVerticalRange, 0, 479},
      {R::kPosition},
      // A wait that begins with a button held, cut short by a request the
      // drivers do not know, then a new wait.
      {R::kButtonState, 0, 0, {kRight, 5, 470}},
      {R::kButtonState, 0, 0, {0, 6, 471}},
      {static_cast<R>(6), 11, 12},
      {R::kButtonState, 0, 0, {kMiddle, 600, 10}},
      {R::kButtonState, 0, 0, {0, 639, 0}},
      {R::kPosition},
      // The position request reports the buttons too, and ends the wait.
      {R::kButtonState, 0, 0, {kLeft, 100, 90}},
      {R::kPosition},
      {R::kButtonState, 0, 0, {0, 110, 95}},
      {R::kPosition},
      // Negative coordinates and ranges are signed words.
      {R::kSetPosition, Word(-10), Word(-20)},
      {R::kPosition},
      {R::kHorizontalRange, Word(-50), 50},
      {R::kSetPosition, Word(-60), 30},
      {R::kPosition},
      {R::kHideCursor},
      {R::kHideCursor},
      {R::kReset},
      {R::kShowCursor},
      {R::kPosition},
  };

  ScriptedMouseDriver scripted;
  for (const Step& step : steps) {
    if (step.request == MouseRequest::kButtonState) {
      scripted.Append({step.player.buttons, step.player.x, step.player.y});
    }
  }
  FakePointerWindow window;
  EventMouseDriver event_driven(window.input, window);
  EventFeed feed(window);

  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(::testing::Message()
                 << "step " << i << ", request " << static_cast<int>(step.request));
    feed.Before(step);
    // Registers in that the driver should leave alone: bx carries a mark.
    const MouseRegisters in{static_cast<std::uint16_t>(step.request), 0xBEEF, step.cx, step.dx};
    MouseRegisters from_script = in;
    MouseRegisters from_events = in;
    scripted.Interrupt(from_script);
    event_driven.Interrupt(from_events);

    EXPECT_EQ(from_script.ax, from_events.ax);
    EXPECT_EQ(from_script.bx, from_events.bx);
    EXPECT_EQ(from_script.cx, from_events.cx);
    EXPECT_EQ(from_script.dx, from_events.dx);
    EXPECT_EQ(scripted.cursor_visible(), event_driven.cursor_visible());
    EXPECT_EQ(scripted.range(), event_driven.range());
  }
  EXPECT_EQ(scripted.steps_left(), 0u);
  EXPECT_TRUE(window.batches.empty());
}

}  // namespace
}  // namespace kwibo::testing
