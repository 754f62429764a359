// MouseCore: what every mouse driver of the program does alike.
#pragma once

#include <cstdint>

#include "platform/contract/mouse_driver.h"
#include "platform/pc/screen_size.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The buttons held and where the pointer is, in screen pixels.
struct PointerState {
  std::uint16_t buttons = 0;
  int x = kScreenWidth / 2;
  int y = kScreenHeight / 2;
};

// What every mouse driver of this program does alike, whatever feeds it: it
// answers each request, keeps the hide counter, the range and the pointer as
// the program sees it, and clamps every position to the range. A driver adds
// only where the button states come from and what the system pointer does.
//
// A run of button-state requests is one wait for the player. Any other request
// ends it; the position request ends it after answering, with the position of
// the button state last reported.
class MouseCore : public MouseDriver {
 public:
  void Interrupt(MouseRegisters& registers) final;

  bool cursor_visible() const { return hide_count_ == 0; }
  // The pointer range the program set with the range requests, in screen
  // pixels, both ends included.
  const Rect& range() const { return range_; }
  // The pointer as the position request answers it, always inside the range.
  const PointerState& pointer() const { return pointer_; }

 protected:
  // Without a mouse, reset answers that there is none and changes nothing.
  explicit MouseCore(bool mouse_present = true) : mouse_present_(mouse_present) {}

  bool waiting() const { return waiting_; }
  // Takes the pointer as the driver now has it, clamped to the range.
  void Follow(const PointerState& pointer);

 private:
  // The button state a button-state request answers, and where the pointer was
  // at it; `wait_begins` for the first request of a wait.
  virtual PointerState NextButtonState(bool wait_begins) = 0;
  // The wait is over: what the driver has seen meanwhile may be followed now.
  virtual void WaitEnded() {}
  // What the system pointer must do: show or hide, go to a screen pixel, stay
  // within a range.
  virtual void CursorShown(bool /*visible*/) {}
  virtual void PointerPlaced(int /*x*/, int /*y*/) {}
  virtual void RangeSet(const Rect& /*range*/) {}

  void Reset(MouseRegisters& registers);
  void SetHideCount(int count);
  void SetRange(int& low, int& high, std::uint16_t one_end, std::uint16_t other_end);
  void EndWait();
  void AnswerPosition(MouseRegisters& registers) const;

  bool mouse_present_;
  int hide_count_ = 1;
  Rect range_ = kWholeScreen;
  PointerState pointer_;
  bool waiting_ = false;
};

}  // namespace kwibo
