#pragma once

#include <deque>
#include <optional>

#include "platform/pc/mouse_core.h"
#include "platform/window/input_event.h"

namespace kwibo {

// What the mouse driver needs of the window whose input feeds it: the input
// events in the order they arrived, which the driver takes one at a time, and
// the system pointer, which it drives.
class PointerWindow {
 public:
  virtual ~PointerWindow() = default;
  // The next input event that has arrived already; nothing when none has.
  virtual std::optional<InputEvent> PendingInput() = 0;
  // The next input event, waited for until the deadline, or without one as
  // long as it takes (a wait for the player); nothing once the deadline has
  // passed.
  virtual std::optional<InputEvent> NextInput(std::optional<InputClock::time_point> deadline) = 0;
  virtual void ShowPointer(bool visible) = 0;
  // Puts the system pointer over the given screen pixel.
  virtual void MovePointer(int x, int y) = 0;
  // Keeps the system pointer over the given part of the screen.
  virtual void ConfinePointer(const Rect& range) = 0;
};

// A DOS-style mouse driver fed by a window's input events.
//
// Between waits the program sees the pointer as the events leave it. A wait's
// first button-state request answers the state at that moment: what happened
// before the wait began only counts through the buttons still held. From then
// on every change of the buttons is queued and each further request reports
// the next one, so that a press and release that arrive together are both
// seen; with nothing queued the request blocks on the window's input instead
// of spinning. A close request, whenever the driver takes it, unwinds the
// wait with QuitRequested.
class EventMouseDriver : public MouseCore {
 public:
  explicit EventMouseDriver(PointerWindow& window) : window_(window) {}

  // Takes the window's input until the deadline, as a tone waits: the pointer
  // follows it, and a close request unwinds with QuitRequested.
  void FollowInputUntil(InputClock::time_point deadline);

 private:
  PointerState NextButtonState(bool wait_begins) override;
  void WaitEnded() override { Follow(latest_); }
  void CursorShown(bool visible) override { window_.ShowPointer(visible); }
  void PointerPlaced(int x, int y) override { window_.MovePointer(x, y); }
  void RangeSet(const Rect& range) override { window_.ConfinePointer(range); }

  void Take(const InputEvent& event);
  // Takes every event that has arrived already.
  void TakePendingInput();
  // Input, in screen pixels; positions over the window's bars lie outside
  // the screen and are clamped when they are taken. A button change outside
  // the screen counts only as a move.
  void PointerMoved(Point at);
  void ButtonChanged(std::uint16_t button, bool down, Point at);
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
