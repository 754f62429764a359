#pragma once

#include <cstdint>
#include <deque>

#include "platform/mouse_driver.h"
#include "platform/screen.h"

namespace kwibo {

// The pointer range the program set with requests 7 and 8, in screen pixels,
// both ends included.
struct MouseRange {
  int min_x = 0;
  int max_x = 639;
  int min_y = 0;
  int max_y = 479;
  friend bool operator==(const MouseRange&, const MouseRange&) = default;
};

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
// A run of button-state requests (request 5) is one wait. Its first request
// answers the state at that moment: what happened before the wait began only
// counts through the buttons still held. From then on every change of the
// buttons is queued and each further request reports the next one, so that a
// press and release that arrive together are both seen; with nothing queued
// the request blocks on the window's events instead of spinning. Request 3
// then answers the position of the change last reported.
class EventMouseDriver : public MouseDriver {
 public:
  static constexpr std::uint16_t kLeftButton = 1;
  static constexpr std::uint16_t kRightButton = 2;
  static constexpr std::uint16_t kMiddleButton = 4;

  explicit EventMouseDriver(PointerWindow& window) : window_(window) {}

  void Interrupt(MouseRegisters& registers) override;

  // Event input, in screen pixels; positions over the window's bars lie
  // outside the screen and are clamped when reported.
  void PointerMoved(int x, int y);
  void ButtonChanged(std::uint16_t button, bool down, int x, int y);

  const MouseRange& range() const { return range_; }
  bool cursor_visible() const { return hide_count_ == 0; }

 private:
  struct ButtonState {
    std::uint16_t buttons = 0;
    int x = Screen::kWidth / 2;
    int y = Screen::kHeight / 2;
  };

  void Reset(MouseRegisters& registers);
  void SetHideCount(int count);
  void ReportButtons(MouseRegisters& registers);
  void ReportPosition(MouseRegisters& registers, const ButtonState& state) const;
  void SetRange(int& low, int& high, std::uint16_t a, std::uint16_t b);

  PointerWindow& window_;
  int hide_count_ = 1;
  MouseRange range_;
  ButtonState current_;
  ButtonState reported_;
  std::deque<ButtonState> changes_;
  bool waiting_ = false;
};

}  // namespace kwibo
