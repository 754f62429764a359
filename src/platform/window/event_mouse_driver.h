// EventMouseDriver, and PointerWindow: what it needs of its window.
#pragma once

#include <deque>

#include "platform/pc/mouse_core.h"
#include "platform/window/input_queue.h"

namespace kwibo {

// What the mouse driver needs of the window whose input feeds it, besides the
// queue it pops that input from: that the window post what has arrived, that
// it wait for the player, and the system pointer, which the driver drives.
class PointerWindow {
 public:
  virtual ~PointerWindow() = default;
  // Posts the input events of whatever native events have arrived already,
  // without waiting.
  virtual void PostArrivedEvents() = 0;
  // A wait for the player: shows what was drawn, then blocks until native
  // events arrive and posts their input events. Some may post none (a window
  // to repaint, a key of the window's own).
  virtual void AwaitPlayer() = 0;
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
// on every change of the buttons is kept and each further request reports the
// next one, so that a press and release that arrive together are both seen;
// with none kept the request waits for the player instead of spinning. A close
// request, whenever the driver pops it, unwinds with QuitRequested.
class EventMouseDriver : public MouseCore {
 public:
  EventMouseDriver(InputQueue& input, PointerWindow& window) : input_(input), window_(window) {}

  // Pops every event posted so far and applies it: the pointer follows, and a
  // close request unwinds with QuitRequested. A tone does this as it sounds.
  void ApplyPostedEvents();
  // Where the pointer is as the events applied last left it, in screen
  // pixels, whether or not a wait is on.
  Point at() const { return {Latest().x, Latest().y}; }

 private:
  PointerState NextButtonState(bool wait_begins) override;
  void WaitEnded() override { Follow(latest_); }
  void CursorShown(bool visible) override { window_.ShowPointer(visible); }
  void PointerPlaced(int x, int y) override { window_.MovePointer(x, y); }
  void RangeSet(const Rect& range) override { window_.ConfinePointer(range); }

  void Apply(const InputEvent& event);
  // Positions in screen pixels; those over the window's bars lie outside the
  // screen and are clamped as the pointer follows them. A button change
  // outside the screen counts only as a move.
  void ApplyMove(Point at);
  void ApplyButton(std::uint16_t button, bool down, Point at);
  // The pointer as the events last left it, whether or not a wait is on.
  const PointerState& Latest() const { return waiting() ? latest_ : pointer(); }
  void Arrived(const PointerState& state, bool buttons_changed);

  InputQueue& input_;
  PointerWindow& window_;
  // During a wait: the pointer as the events last left it, and the button
  // changes not yet reported.
  PointerState latest_;
  std::deque<PointerState> changes_;
};

}  // namespace kwibo
