#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/window/child_process.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {

// Where a window is on the screen and how big, without the window manager's frame.
struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowGeometry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const WindowGeometry& geometry);

// An X server of the test's own with a window manager (openbox) managing it,
// as a desktop has one: windows get the focus, a frame and fullscreen when
// they ask. The constructor returns once openbox manages the windows mapped
// on the screen, and throws when it does not.
class ManagedDisplay {
 public:
  explicit ManagedDisplay(const std::string& screen_size);
  ~ManagedDisplay();
  ManagedDisplay(const ManagedDisplay&) = delete;
  ManagedDisplay& operator=(const ManagedDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return server_.name(); }
  WindowGeometry Geometry(XWindowId window);
  // A property of 32-bit items of the given type (CARDINAL, WINDOW, ...), one
  // to an unsigned long; empty when the window has none.
  std::vector<unsigned long> Property(XWindowId window, const std::string& name,
                                      const std::string& type);

 private:
  XvfbDisplay server_;
  void* display_;  // Display*, kept out of this header with its macros
  std::unique_ptr<ChildProcess> window_manager_;
};

}  // namespace kwibo::testing
