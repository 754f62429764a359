#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/window/child_process.h"

namespace kwibo::testing {

struct MonitorSize {
  int width = 0, height = 0;
};

// An X server of the test's own with two monitors side by side on one screen,
// the left one at 0,0 and the right one beside it, top edges level, as a
// desktop with two monitors has them (XRandR outputs, each a display to SDL).
// Xvfb has one output only: this is Xorg with its dummy video driver, which
// has outputs to spare. The constructor returns once both monitors are
// there, and throws when they are not.
class TwoMonitorDisplay {
 public:
  TwoMonitorDisplay(MonitorSize left, MonitorSize right);
  ~TwoMonitorDisplay();
  TwoMonitorDisplay(const TwoMonitorDisplay&) = delete;
  TwoMonitorDisplay& operator=(const TwoMonitorDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

 private:
  std::filesystem::path folder_;  // the server's configuration and log
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace kwibo::testing
