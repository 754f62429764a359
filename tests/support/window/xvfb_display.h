#pragma once

#include <memory>
#include <string>

#include "support/window/child_process.h"

namespace kwibo::testing {

// An X server of the test's own (Xvfb), on the first free display number. The
// constructor returns once the server accepts connections, and throws when
// it does not start.
class XvfbDisplay {
 public:
  explicit XvfbDisplay(const std::string& screen_size = "1280x1024x24");
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  // Kills the server (SIGKILL), as a crash ends it, and returns once it has
  // ended. A connection to it still open must not be used, nor closed, after.
  void Kill();

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace kwibo::testing
