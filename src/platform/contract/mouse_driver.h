// MouseDriver: the DOS mouse interface, its registers and its requests.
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

// A number as a 16-bit register holds it: a negative one in two's complement.
constexpr std::uint16_t ToRegister(int value) {
  return static_cast<std::uint16_t>(value);
}

// The requests of the DOS mouse interface that this program makes, by their
// number in ax:
//   reset: bx out = button count (0 = no mouse); leaves the cursor hidden, the
//     range the whole screen
//   show cursor, hide cursor: a hide counter; the cursor shows at zero and
//     show lowers the counter only while it is above zero
//   position: bx out = buttons, cx out = x, dx out = y
//   set position: cx = x, dx = y, clamped to the range
//   button state: ax out = buttons (bit 0 left, 1 right, 2 middle)
//   horizontal range, vertical range: cx = one end, dx = the other
// Every reported position is clamped to the current range.
enum class MouseRequest : std::uint16_t {
  kReset = 0,
  kShowCursor = 1,
  kHideCursor = 2,
  kPosition = 3,
  kSetPosition = 4,
  kButtonState = 5,
  kHorizontalRange = 7,
  kVerticalRange = 8,
};

// The mouse driver as the DOS mouse interface defines it.
class MouseDriver {
 public:
  // The button bits of a button state.
  static constexpr std::uint16_t kLeftButton = 1;
  static constexpr std::uint16_t kRightButton = 2;
  static constexpr std::uint16_t kMiddleButton = 4;

  virtual ~MouseDriver() = default;
  virtual void Interrupt(MouseRegisters& registers) = 0;
};

}  // namespace kwibo
