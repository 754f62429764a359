#include "support/window/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kwibo::testing {
namespace {

constexpr int kStartTimeoutMs = 60000;

// Reads the display number Xvfb writes once it is ready (a line of digits).
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
    char c = 0;
    if (::read(fd, &c, 1) != 1) return "";
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

XvfbDisplay::XvfbDisplay(const std::string& screen_size) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                               screen_size, "-nolisten", "tcp",
                               // No reset when the last client leaves: a test may run
                               // the program again on the same display.
                               "-noreset"},
      std::vector<std::string>{}, pipe_fds[1]);
  ::close(pipe_fds[1]);
  const std::string number = ReadDisplayNumber(pipe_fds[0]);
  ::close(pipe_fds[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb did not start: " + server_->standard_error());
  }
  name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  server_->Signal(SIGTERM);
  server_->WaitForExit(std::chrono::seconds(5));
}

}  // namespace kwibo::testing
