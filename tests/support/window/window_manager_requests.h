#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/window/x_window.h"

namespace kwibo::testing {

// What clients ask of the window manager (client messages to the root
// window), as a test sees it from the moment the object is made; and a
// request of the test's own, to know when the window manager has handled
// everything asked of it before.
class WindowManagerRequests {
 public:
  explicit WindowManagerRequests(const std::string& display_name);
  ~WindowManagerRequests();
  WindowManagerRequests(const WindowManagerRequests&) = delete;
  WindowManagerRequests& operator=(const WindowManagerRequests&) = delete;

  // Waits until the window has asked so many times for fullscreen or to
  // leave it (a _NET_WM_STATE message naming the state, one a change).
  ::testing::AssertionResult WaitForFullscreenRequests(XWindowId window, int count);
  // Waits until the window manager has handled every request sent to it
  // before: it takes requests in the order they come, and the test's own
  // come last, to keep the window above the others and then not, each
  // answered in the window's _NET_WM_STATE.
  ::testing::AssertionResult Handled(XWindowId window);

 private:
  void* display_;  // Display*, kept out of this header with its macros
  int fullscreen_requests_ = 0;
};

}  // namespace kwibo::testing
