// The module MUISTEXT: the mouse services every screen talks to the driver through.
#pragma once

#include <cstdint>

#include "platform/contract/mouse_driver.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The module MUISTEXT, the mouse services: every screen talks to the mouse
// driver through these.
class Mouse {
 public:
  explicit Mouse(MouseDriver& driver) : driver_(driver) {}

  // The position of the last click; written only by MouseWaitClick.
  std::int16_t MouseX = 0;
  std::int16_t MouseY = 0;

  // One driver request; the registers the driver leaves come back in them.
  void MouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx);
  // True when a mouse with at least two buttons answers. Leaves the cursor hidden.
  bool MouseReset();
  void MouseShow();
  void MouseHide();
  void MouseSetPos(int x, int y);
  void MouseSetRange(int x1, int y1, int x2, int y2);
  // Waits for one complete left click and stores the position just after the release.
  void MouseWaitClick(std::int16_t& x, std::int16_t& y);
  // The same wait for the callers that keep the click in MouseX and MouseY:
  // stores it there and returns it.
  Point MouseWaitClick();

 private:
  // One request through MouseCall, bx 0; returns the registers the driver left.
  MouseRegisters Request(MouseRequest request, int cx = 0, int dx = 0);

  MouseDriver& driver_;
};

}  // namespace kwibo
