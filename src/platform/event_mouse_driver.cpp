/*
 * Answers mouse requests from window events. Events update the current state, and during a wait
 * each button change is also queued with its position. The first button-state request of a wait
 * reports the state as it stands; each later one blocks until it can hand out the next change. A
 * position request then gives the place of the last reported change and ends the wait.
 */
#include "platform/event_mouse_driver.h"

#include <algorithm>

namespace kwibo {
namespace {

// Reads a register as two's complement: FFFFh is -1, which clamps to the low end of a range
// instead of the high end.
int Signed(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}
std::uint16_t Register(int value) {
  return static_cast<std::uint16_t>(value);
}

// A Microsoft-compatible driver reports itself with FFFFh and its button count.
constexpr std::uint16_t kDriverInstalled = 0xFFFF;
constexpr std::uint16_t kButtonCount = 3;

}  // namespace

void EventMouseDriver::Interrupt(MouseRegisters& registers) {
  const std::uint16_t request = registers.ax;
  // Only button-state and position requests may continue a wait; any other request ends it, so the
  // next button-state request starts afresh.
  if (request != 5 && request != 3) waiting_ = false;
  switch (request) {
    case 0:
      Reset(registers);
      return;
    case 1:
      SetHideCount(std::max(hide_count_ - 1, 0));
      return;
    case 2:
      SetHideCount(hide_count_ + 1);
      return;
    case 3:
      // Within a wait this is where the reported change happened, even if the pointer has moved on
      // since.
      ReportPosition(registers, waiting_ ? reported_ : current_);
      waiting_ = false;
      return;
    case 4:
      current_.x = std::clamp(Signed(registers.cx), range_.min_x, range_.max_x);
      current_.y = std::clamp(Signed(registers.dx), range_.min_y, range_.max_y);
      window_.MovePointer(current_.x, current_.y);
      return;
    case 5:
      ReportButtons(registers);
      return;
    case 7:
      SetRange(range_.min_x, range_.max_x, registers.cx, registers.dx);
      return;
    case 8:
      SetRange(range_.min_y, range_.max_y, registers.cx, registers.dx);
      return;
    default:
      return;
  }
}

// Stored as it comes; ReportPosition clamps it to the range.
void EventMouseDriver::PointerMoved(int x, int y) {
  current_.x = x;
  current_.y = y;
}

void EventMouseDriver::ButtonChanged(std::uint16_t button, bool down, int x, int y) {
  current_.x = x;
  current_.y = y;
  const std::uint16_t buttons = down ? current_.buttons | button : current_.buttons & ~button;
  // An event that leaves the buttons as they were updates the position but is not queued as a
  // change.
  if (buttons == current_.buttons) return;
  current_.buttons = buttons;
  if (waiting_) changes_.push_back(current_);
}

void EventMouseDriver::Reset(MouseRegisters& registers) {
  changes_.clear();
  range_ = MouseRange{};
  current_.x = Screen::kWidth / 2;
  current_.y = Screen::kHeight / 2;
  // A count of 1 hides the cursor, and a single show request brings it back.
  SetHideCount(1);
  window_.ConfinePointer(range_);
  window_.MovePointer(current_.x, current_.y);
  registers.ax = kDriverInstalled;
  registers.bx = kButtonCount;
}

// The window is told only when visibility flips: going from 1 to 2 hides nothing new.
void EventMouseDriver::SetHideCount(int count) {
  const bool was_visible = cursor_visible();
  hide_count_ = count;
  if (cursor_visible() != was_visible) window_.ShowPointer(cursor_visible());
}

void EventMouseDriver::ReportButtons(MouseRegisters& registers) {
  if (!waiting_) {
    // A new wait: catch up with what arrived meanwhile, then take the state as it stands.
    window_.HandlePendingEvents();
    // Drops changes left over from an earlier wait; the events just handled queued none, as
    // waiting_ was still false.
    changes_.clear();
    waiting_ = true;
    reported_ = current_;
  } else {
    while (changes_.empty()) window_.WaitForEvents();
    reported_ = changes_.front();
    changes_.pop_front();
  }
  // Comes first because it puts the buttons in bx, which this request returns as 0.
  ReportPosition(registers, reported_);
  registers.ax = reported_.buttons;
  registers.bx = 0;
}

void EventMouseDriver::ReportPosition(MouseRegisters& registers, const ButtonState& state) const {
  registers.bx = state.buttons;
  registers.cx = Register(std::clamp(state.x, range_.min_x, range_.max_x));
  registers.dx = Register(std::clamp(state.y, range_.min_y, range_.max_y));
}

// The ends may come in either order. low and high refer to members of range_, so the clamps below
// already use the new range.
void EventMouseDriver::SetRange(int& low, int& high, std::uint16_t a, std::uint16_t b) {
  low = std::min(Signed(a), Signed(b));
  high = std::max(Signed(a), Signed(b));
  current_.x = std::clamp(current_.x, range_.min_x, range_.max_x);
  current_.y = std::clamp(current_.y, range_.min_y, range_.max_y);
  window_.ConfinePointer(range_);
}

}  // namespace kwibo
