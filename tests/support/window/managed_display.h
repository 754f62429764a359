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
// they ask. The constructors return once openbox manages the windows mapped
// on the screen, and throw when it does not.
class ManagedDisplay {
 public:
  // On an Xvfb of its own with one screen of this size.
  explicit ManagedDisplay(const std::string& screen_size);
  // On an X server the caller keeps running while this lives.
  static std::unique_ptr<ManagedDisplay> Managing(const std::string& display_name);
  ~ManagedDisplay();
  ManagedDisplay(const ManagedDisplay&) = delete;
  ManagedDisplay& operator=(const ManagedDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  WindowGeometry Geometry(XWindowId window);
  // A property of 32-bit items of the given type (CARDINAL, WINDOW, ...), one
  // to an unsigned long; empty when the window has none.
  std::vector<unsigned long> Property(XWindowId window, const std::string& name,
                                      const std::string& type);

 private:
  ManagedDisplay(std::unique_ptr<XvfbDisplay> server, const std::string& display_name);

  std::unique_ptr<XvfbDisplay> server_;  // when the display is its own
  std::string name_;
  void* display_;  // Display*, kept out of this header with its macros
  std::unique_ptr<ChildProcess> window_manager_;
};

}  // namespace kwibo::testing
