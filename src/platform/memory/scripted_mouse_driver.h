#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/mouse_driver.h"
#include "platform/program_error.h"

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
// step. It keeps the hide counter, position and range as a real driver does,
// and clamps every position to the range.
class ScriptedMouseDriver : public MouseDriver {
 public:
  explicit ScriptedMouseDriver(bool present = true) : present_(present) {}

  void Append(MouseStep step) { script_.push_back(step); }
  // A complete left click: press and release on the same spot.
  void Click(int x, int y);
  // The user closes the window while the program waits for the mouse.
  void CloseWindow() { Append({0, x_, y_, true}); }

  void Interrupt(MouseRegisters& registers) override;

  std::size_t steps_left() const { return script_.size(); }
  bool cursor_visible() const { return hide_count_ == 0; }
  int x() const { return x_; }
  int y() const { return y_; }
  int min_x() const { return min_x_; }
  int max_x() const { return max_x_; }
  int min_y() const { return min_y_; }
  int max_y() const { return max_y_; }

 private:
  void Clamp();

  bool present_;
  std::deque<MouseStep> script_;
  int hide_count_ = 1;
  int x_ = 0, y_ = 0;
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
};

}  // namespace kwibo
