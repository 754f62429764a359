// The mouse driver that plays a script of button states and positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/contract/program_error.h"
#include "platform/pc/mouse_core.h"

namespace kwibo {

// Thrown when a scripted run asks for input after the script's last step.
struct ScriptExhausted : ProgramError {
  ScriptExhausted() : ProgramError("the mouse script has run out") {}
};

// One answer of the scripted mouse: the buttons held and where the pointer is,
// or the user closing the window.
struct MouseStep {
  std::uint16_t buttons;
  int x;
  int y;
  bool closes_window = false;
};

// A mouse driver that plays a script: every button-state request takes the next
// step, its position clamped to the range like any other.
class ScriptedMouseDriver : public MouseCore {
 public:
  explicit ScriptedMouseDriver(bool present = true) : MouseCore(present) {}

  void Append(MouseStep step) { script_.push_back(step); }
  // A complete left click: press and release on the same spot.
  void Click(int x, int y);
  // The user closes the window while the program waits for the mouse.
  void CloseWindow() { Append({0, x(), y(), true}); }

  std::size_t steps_left() const { return script_.size(); }
  int x() const { return pointer().x; }
  int y() const { return pointer().y; }
  int min_x() const { return range().x1; }
  int max_x() const { return range().x2; }
  int min_y() const { return range().y1; }
  int max_y() const { return range().y2; }

 private:
  PointerState NextButtonState(bool wait_begins) override;

  std::deque<MouseStep> script_;
};

}  // namespace kwibo
