/*
 * Runs xlogo as a child process on the caller's X display, finds its window by name, and on
 * request has xdotool activate that window, then polls until the X server reports the focus there.
 */
#include "support/window/other_window.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 30s;

}  // namespace

OtherWindow::OtherWindow(XConnection& x, int left, int top) : x_(x) {
  // Left 700 and top 10 give "200x200+700+10"; a left of -5 gives "+-5", which X reads as 5 pixels
  // beyond the left edge.
  program_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"xlogo", "-geometry",
                               std::to_string(kSize) + "x" + std::to_string(kSize) + "+" +
                                   std::to_string(left) + "+" + std::to_string(top)},
      std::vector<std::string>{"DISPLAY=" + x.name()});
  window_ = x_.WaitForWindow("xlogo", kTimeout);
  if (window_ == 0) throw std::runtime_error("xlogo did not show: " + program_->standard_error());
}

::testing::AssertionResult OtherWindow::TakeFocus() {
  // windowactivate asks the window manager, so one must be running on the display.
  if (!x_.Xdotool({"windowactivate", "--sync", std::to_string(window_)})) {
    return ::testing::AssertionFailure() << "xdotool could not activate xlogo";
  }
  // The active window is the window manager's word, and the input focus can follow later, hence
  // the separate wait.
  for (const auto deadline = std::chrono::steady_clock::now() + kTimeout;
       x_.FocusedWindow() != window_; std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "xlogo does not get the focus; window " << x_.FocusedWindow() << " has it";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kwibo::testing
