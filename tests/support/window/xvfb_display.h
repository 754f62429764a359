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

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace kwibo::testing
