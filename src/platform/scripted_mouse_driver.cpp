/*
 * Answers mouse interrupt calls from a queue of scripted steps. Function 5 takes one step, moves
 * the pointer and returns its buttons. Function 3 then reports that position with no button held.
 */
#include "platform/scripted_mouse_driver.h"

#include <algorithm>
#include <utility>

#include "platform/program_error.h"

namespace kwibo {
namespace {

// Registers are unsigned, so 0xFFFF becomes -1 here, not 65535, before it is compared or clamped.
int Signed(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

void ScriptedMouseDriver::Click(int x, int y) {
  // Press, then release: one click uses up two calls of function 5.
  Append({1, x, y});
  Append({0, x, y});
}

void ScriptedMouseDriver::Clamp() {
  x_ = std::clamp(x_, min_x_, max_x_);
  y_ = std::clamp(y_, min_y_, max_y_);
}

void ScriptedMouseDriver::Interrupt(MouseRegisters& registers) {
  switch (registers.ax) {
    case 0:
      if (!present_) {
        registers.ax = 0;
        registers.bx = 0;
        return;
      }
      hide_count_ = 1;
      min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
      x_ = 320, y_ = 240;
      registers.ax = 0xFFFF;
      registers.bx = 2;
      return;
    case 1:
      if (hide_count_ > 0) --hide_count_;
      return;
    case 2:
      ++hide_count_;
      return;
    case 3:
      registers.bx = 0;
      registers.cx = static_cast<std::uint16_t>(x_);
      registers.dx = static_cast<std::uint16_t>(y_);
      return;
    case 4:
      x_ = Signed(registers.cx);
      y_ = Signed(registers.dx);
      Clamp();
      return;
    case 5: {
      if (script_.empty()) throw ScriptExhausted{};
      const MouseStep step = script_.front();
      // Taken off before the close check, so a closing step is used up even though it throws.
      script_.pop_front();
      if (step.closes_window) throw QuitRequested{};
      x_ = step.x;
      y_ = step.y;
      Clamp();
      registers.ax = step.buttons;
      return;
    }
    case 7:
      // The bounds may come in either order, but std::clamp needs the lower first.
      min_x_ = std::min(Signed(registers.cx), Signed(registers.dx));
      max_x_ = std::max(Signed(registers.cx), Signed(registers.dx));
      Clamp();
      return;
    case 8:
      min_y_ = std::min(Signed(registers.cx), Signed(registers.dx));
      max_y_ = std::max(Signed(registers.cx), Signed(registers.dx));
      Clamp();
      return;
    default:
      return;
  }
}

}  // namespace kwibo
