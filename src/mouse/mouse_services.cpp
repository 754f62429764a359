// The module MUISTEXT: each mouse service made of its driver requests.
#include "mouse/mouse_services.h"

namespace kwibo {

// Wraps the mouse driver's register interface. The services build their calls through Request,
// which loads the registers and passes them here; the driver's answers come back in the same four
// registers, and each service picks out the ones it needs.
void Mouse::MouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  MouseRegisters registers{ax, bx, cx, dx};
  driver_.Interrupt(registers);
  ax = registers.ax;
  bx = registers.bx;
  cx = registers.cx;
  dx = registers.dx;
}

MouseRegisters Mouse::Request(MouseRequest request, int cx, int dx) {
  MouseRegisters registers{static_cast<std::uint16_t>(request), 0, ToRegister(cx), ToRegister(dx)};
  MouseCall(registers.ax, registers.bx, registers.cx, registers.dx);
  return registers;
}

bool Mouse::MouseReset() {
  // The button count decides; counts 2, 3 and FFFFh all have bit 1 set.
  return (Request(MouseRequest::kReset).bx & 2) != 0;
}

void Mouse::MouseShow() {
  Request(MouseRequest::kShowCursor);
}

void Mouse::MouseHide() {
  Request(MouseRequest::kHideCursor);
}

void Mouse::MouseSetPos(int x, int y) {
  Request(MouseRequest::kSetPosition, x, y);
}

void Mouse::MouseSetRange(int x1, int y1, int x2, int y2) {
  // The driver takes the two axes as separate requests, each with its low and high bound.
  Request(MouseRequest::kHorizontalRange, x1, x2);
  Request(MouseRequest::kVerticalRange, y1, y2);
}

// Polls the driver until a left press has been seen and all buttons are up again, so one press
// gives one click however long it is held.
void Mouse::MouseWaitClick(std::int16_t& x, std::int16_t& y) {
  bool pressed = false;
  for (;;) {
    const std::uint16_t buttons = Request(MouseRequest::kButtonState).ax;
    if (buttons == MouseDriver::kLeftButton) pressed = true;  // the left button alone
    if (buttons == 0 && pressed) break;
  }
  // Asked for after the release, so the click counts where the button was let go, not where it
  // went down.
  const MouseRegisters position = Request(MouseRequest::kPosition);
  x = static_cast<std::int16_t>(position.cx);
  y = static_cast<std::int16_t>(position.dx);
}

Point Mouse::MouseWaitClick() {
  MouseWaitClick(MouseX, MouseY);
  return {MouseX, MouseY};
}

}  // namespace kwibo
