#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/window/child_process.h"
#include "support/window/x_window.h"

namespace kwibo::testing {

// A window of another program (xlogo, 200x200) at a place on an X display, as
// a desktop has other windows beside the game's. The constructor returns once
// the window shows, and throws when it does not; the program ends with the
// object.
class OtherWindow {
 public:
  static constexpr int kSize = 200;

  OtherWindow(XConnection& x, int left, int top);
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  XWindowId id() const { return window_; }
  // Gives it the focus as the window manager does when the user picks it,
  // and returns once the X server says it has the focus.
  ::testing::AssertionResult TakeFocus();

 private:
  XConnection& x_;
  std::unique_ptr<ChildProcess> program_;
  XWindowId window_ = 0;
};

}  // namespace kwibo::testing
