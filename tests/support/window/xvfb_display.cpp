#include "support/window/xvfb_display.h"

#include <signal.h>

#include <chrono>
#include <utility>

#include "support/window/x_server.h"

namespace kwibo::testing {

XvfbDisplay::XvfbDisplay(const std::string& screen_size) {
  StartedXServer started = StartXServer({"Xvfb", "-screen", "0", screen_size, "-nolisten", "tcp",
                                         // No reset when the last client leaves: a test may
                                         // run the program again on the same display.
                                         "-noreset"});
  server_ = std::move(started.server);
  name_ = std::move(started.name);
}

void XvfbDisplay::Kill() {
  server_->Signal(SIGKILL);
  server_->WaitForExit(std::chrono::seconds(30));
}

XvfbDisplay::~XvfbDisplay() {
  server_->Signal(SIGTERM);
  server_->WaitForExit(std::chrono::seconds(5));
}

}  // namespace kwibo::testing
