#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/window/child_process.h"

namespace kwibo::testing {

// An X server started on the first free display number, and that number.
struct StartedXServer {
  std::unique_ptr<ChildProcess> server;
  std::string name;  // ":N", for DISPLAY
};

// Starts the X server command (Xvfb, Xorg), told to write its display number
// once it accepts connections (-displayfd, added here), and returns once it
// has; throws with the server's error output when it does not start.
StartedXServer StartXServer(const std::vector<std::string>& command);

}  // namespace kwibo::testing
