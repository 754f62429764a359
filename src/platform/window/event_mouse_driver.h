#pragma once

#include <cstdint>
#include <deque>

#include "platform/pc/mouse_core.h"

namespace kwibo {

// What the mouse driver needs of the window whose events feed it. Handling an
// event may call back into the driver (PointerMoved, ButtonChanged) or throw
// QuitRequested when the user closes the window.
class PointerWindow {
 public:
  virtual ~PointerWindow() = default;
  // Handles the events that have already arrived, without waiting.
  virtual void HandlePendingEvents() = 0;
  // Blocks until at least one event arrives, then handles it and every other
  // one that has arrived.
  virtual void WaitForEvents() = 0;
  virtual void ShowPointer(bool visible) = 0;
  // Puts the system pointer over the given screen pixel.
  virtual void MovePointer(int x, int y) = 0;
  // Keeps the system pointer over the given part of the screen.
  virtual void ConfinePointer(const MouseRange& range) = 0;
};

// A DOS-style mouse driver fed by window-system events.
//
// Between waits the program sees the pointer as the events leave it. A wait's
// first button-state request answers the state at that moment: what happened
// before the wait began only counts through the buttons still held. From then
// on every change of the buttons is queued and each further request reports
// the next one, so that a press and release that arrive together are both
// seen; with nothing queued the request blocks on the window's events instead
// of spinning.
class EventMouseDriver : public MouseCore {
 public:
  explicit EventMouseDriver(PointerWindow& window) : window_(window) {}

  // Event input, in screen pixels; positions over the window's bars lie
  // outside the screen and are clamped when they are taken. A button change
  // outside the screen counts only as a move.
  void PointerMoved(int x, int y);
  void ButtonChanged(std::uint16_t button, bool down, int x, int y);

 private:
  PointerState NextButtonState(bool wait_begins) override;
  void WaitEnded() override { Follow(latest_); }
  void CursorShown(bool visible) override { window_.ShowPointer(visible); }
  void PointerPlaced(int x, int y) override { window_.MovePointer(x, y); }
  void RangeSet(const MouseRange& range) override { window_.ConfinePointer(range); }

  // The pointer as the events last left it, whether or not a wait is on.
  const PointerState& Latest() const { return waiting() ? latest_ : pointer(); }
  void Arrived(const PointerState& state, bool buttons_changed);

  PointerWindow& window_;
  // During a wait: the pointer as the events last left it, and the button
  // changes not yet reported.
  PointerState latest_;
  std::deque<PointerState> changes_;
};

}  // namespace kwibo
