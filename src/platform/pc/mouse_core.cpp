// What every mouse driver answers alike: the requests, the counter, the range.
#include "platform/pc/mouse_core.h"

#include <algorithm>

namespace kwibo {
namespace {

// Undoes ToRegister: -5 travels as 65531 and comes back as -5, so it clamps to the low end of the
// range, not the high one.
int Signed(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}

// A Microsoft-compatible driver reports itself with FFFFh and its button count.
constexpr std::uint16_t kDriverInstalled = 0xFFFF;
constexpr std::uint16_t kButtonCount = 3;

}  // namespace

void MouseCore::Interrupt(MouseRegisters& registers) {
  const auto request = static_cast<MouseRequest>(registers.ax);
  if (waiting_ && request != MouseRequest::kButtonState && request != MouseRequest::kPosition) {
    EndWait();
  }
  switch (request) {
    case MouseRequest::kReset:
      Reset(registers);
      return;
    case MouseRequest::kShowCursor:
      SetHideCount(std::max(hide_count_ - 1, 0));
      return;
    case MouseRequest::kHideCursor:
      SetHideCount(hide_count_ + 1);
      return;
    case MouseRequest::kPosition:
      AnswerPosition(registers);
      // The wait ends only after the answer is written, because WaitEnded may let a driver move
      // the pointer on.
      if (waiting_) EndWait();
      return;
    case MouseRequest::kSetPosition:
      Follow({pointer_.buttons, Signed(registers.cx), Signed(registers.dx)});
      PointerPlaced(pointer_.x, pointer_.y);
      return;
    case MouseRequest::kButtonState:
      // waiting_ still holds its old value here, so the first request of a run passes true. If
      // NextButtonState throws, neither the pointer nor waiting_ has changed.
      Follow(NextButtonState(!waiting_));
      waiting_ = true;
      AnswerPosition(registers);
      registers.ax = pointer_.buttons;
      // AnswerPosition has put the buttons in bx; this request reports them in ax instead, so bx
      // is cleared afterwards.
      registers.bx = 0;
      return;
    case MouseRequest::kHorizontalRange:
      SetRange(range_.x1, range_.x2, registers.cx, registers.dx);
      return;
    case MouseRequest::kVerticalRange:
      SetRange(range_.y1, range_.y2, registers.cx, registers.dx);
      return;
  }
  // Any other request is not one of this driver's: the registers stay as they are.
}

void MouseCore::Follow(const PointerState& pointer) {
  // std::clamp needs low <= high, which SetRange keeps by sorting the two ends.
  pointer_ = {pointer.buttons, std::clamp(pointer.x, range_.x1, range_.x2),
              std::clamp(pointer.y, range_.y1, range_.y2)};
}

void MouseCore::Reset(MouseRegisters& registers) {
  if (!mouse_present_) {
    registers.ax = 0;
    registers.bx = 0;
    return;
  }
  SetHideCount(1);
  range_ = kWholeScreen;
  RangeSet(range_);
  // The range is widened first, or the centre would be clamped to the old one. Buttons still held
  // stay held.
  Follow({pointer_.buttons, kScreenWidth / 2, kScreenHeight / 2});
  PointerPlaced(pointer_.x, pointer_.y);
  registers.ax = kDriverInstalled;
  registers.bx = kButtonCount;
}

void MouseCore::SetHideCount(int count) {
  const bool was_visible = cursor_visible();
  hide_count_ = count;
  // Only a change between zero and non-zero reaches the driver: going from 1 to 2 hides calls
  // nothing.
  if (cursor_visible() != was_visible) CursorShown(cursor_visible());
}

// low and high refer into range_, so Follow already clamps to the new ends: 400 and 100 become 100
// to 400, and a pointer at 500 moves to 400.
void MouseCore::SetRange(int& low, int& high, std::uint16_t one_end, std::uint16_t other_end) {
  low = std::min(Signed(one_end), Signed(other_end));
  high = std::max(Signed(one_end), Signed(other_end));
  Follow(pointer_);
  RangeSet(range_);
}

void MouseCore::EndWait() {
  // Cleared first, so that waiting() is already false inside WaitEnded.
  waiting_ = false;
  WaitEnded();
}

void MouseCore::AnswerPosition(MouseRegisters& registers) const {
  registers.bx = pointer_.buttons;
  registers.cx = ToRegister(pointer_.x);
  registers.dx = ToRegister(pointer_.y);
}

}  // namespace kwibo
