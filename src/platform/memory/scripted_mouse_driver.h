// The mouse driver that plays a script of button states and positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/contract/program_error.h"
#include "platform/pc/mouse_core.h"
#include "platform/util/screen_description.h"
#include "platform/util/target_keys.h"

namespace kwibo {

// Thrown when a scripted run asks for input after the script's last step.
struct ScriptExhausted : ProgramError {
  ScriptExhausted() : ProgramError("the mouse script has run out") {}
};

// One answer of the scripted mouse: the buttons held and where the pointer is,
// the user closing the window, or a key that drives the pointer.
struct MouseStep {
  std::uint16_t buttons;
  int x;
  int y;
  bool closes_window = false;
  std::optional<TargetKey> key = std::nullopt;
};

// A mouse driver that plays a script: every button-state request takes the next
// step, its position clamped to the range like any other. A key step acts on
// the targets of the screen as last described (`shown`, kept by the machine),
// as a window's keys do: a move key puts the pointer in the middle of its
// target, a press key presses and releases the left button there; a key with
// no target, or with no screen described, changes nothing.
class ScriptedMouseDriver : public MouseCore {
 public:
  explicit ScriptedMouseDriver(bool present = true, const ScreenDescription* shown = nullptr)
      : MouseCore(present), shown_(shown) {}

  void Append(MouseStep step) { script_.push_back(step); }
  // A complete left click: press and release on the same spot.
  void Click(int x, int y);
  // The user closes the window while the program waits for the mouse.
  void CloseWindow() { Append({0, x(), y(), true}); }
  // The player presses a key.
  void PressKey(TargetKey key) { Append({0, 0, 0, false, key}); }

  std::size_t steps_left() const { return script_.size(); }
  int x() const { return pointer().x; }
  int y() const { return pointer().y; }
  int min_x() const { return range().x1; }
  int max_x() const { return range().x2; }
  int min_y() const { return range().y1; }
  int max_y() const { return range().y2; }

 private:
  PointerState NextButtonState(bool wait_begins) override;
  // What the key does with the pointer as it is now.
  PointerState KeyPressed(TargetKey key);

  const ScreenDescription* shown_;
  std::deque<MouseStep> script_;
};

}  // namespace kwibo
