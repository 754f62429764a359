#include "mouse/mouse_services.h"

namespace kwibo {
namespace {

std::uint16_t Register(int value) {
  return static_cast<std::uint16_t>(value);
}

}  // namespace

void Mouse::MouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  MouseRegisters registers{ax, bx, cx, dx};
  driver_.Interrupt(registers);
  ax = registers.ax;
  bx = registers.bx;
  cx = registers.cx;
  dx = registers.dx;
}

bool Mouse::MouseReset() {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  // The button count decides; counts 2, 3 and FFFFh all have bit 1 set.
  return (bx & 2) != 0;
}

void Mouse::MouseShow() {
  std::uint16_t ax = 1, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
}

void Mouse::MouseHide() {
  std::uint16_t ax = 2, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
}

void Mouse::MouseSetPos(int x, int y) {
  std::uint16_t ax = 4, bx = 0, cx = Register(x), dx = Register(y);
  MouseCall(ax, bx, cx, dx);
}

void Mouse::MouseSetRange(int x1, int y1, int x2, int y2) {
  std::uint16_t ax = 7, bx = 0, cx = Register(x1), dx = Register(x2);
  MouseCall(ax, bx, cx, dx);
  ax = 8, bx = 0, cx = Register(y1), dx = Register(y2);
  MouseCall(ax, bx, cx, dx);
}

void Mouse::MouseWaitClick(std::int16_t& x, std::int16_t& y) {
  bool pressed = false;
  for (;;) {
    std::uint16_t ax = 5, bx = 0, cx = 0, dx = 0;
    MouseCall(ax, bx, cx, dx);
    if (ax == 1) pressed = true;  // the left button alone
    if (ax == 0 && pressed) break;
  }
  std::uint16_t ax = 3, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  x = static_cast<std::int16_t>(cx);
  y = static_cast<std::int16_t>(dx);
}

Point Mouse::MouseWaitClick() {
  MouseWaitClick(MouseX, MouseY);
  return {MouseX, MouseY};
}

}  // namespace kwibo
