#pragma once

#include <cstdint>

namespace kwibo {

// The four registers of a mouse driver request, in and out.
struct MouseRegisters {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
};

// The mouse driver as the DOS mouse interface defines it. Requests in ax:
//   0 reset: bx out = button count (0 = no mouse); leaves the cursor hidden,
//     the range the whole screen
//   1 show cursor, 2 hide cursor: a hide counter; the cursor shows at zero and
//     show lowers the counter only while it is above zero
//   3 position: bx out = buttons, cx out = x, dx out = y
//   4 set position: cx = x, dx = y, clamped to the range
//   5 button state: ax out = buttons (bit 0 left, 1 right, 2 middle)
//   7 horizontal range: cx = minimum, dx = maximum
//   8 vertical range: cx = minimum, dx = maximum
// Every reported position is clamped to the current range.
class MouseDriver {
 public:
  virtual ~MouseDriver() = default;
  virtual void Interrupt(MouseRegisters& registers) = 0;
};

}  // namespace kwibo
