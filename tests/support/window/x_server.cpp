/*
 * Starts an X server and learns its display number through a pipe. StartXServer hands the write
 * end to the child and names it in -displayfd, then ReadDisplayNumber collects characters up to
 * the newline. An empty number, from a timeout or a closed pipe, becomes an exception.
 */
#include "support/window/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kwibo::testing {
namespace {

constexpr int kStartTimeoutMs = 60000;

// Reads the display number the server writes once it is ready (a line of digits).
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    // Each poll gets only what is left of one deadline, so slow digits can't stretch the wait.
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
    char c = 0;
    if (::read(fd, &c, 1) != 1) return "";
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

StartedXServer StartXServer(const std::vector<std::string>& command) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> arguments{command.front(), "-displayfd", std::to_string(pipe_fds[1])};
  arguments.insert(arguments.end(), command.begin() + 1, command.end());
  StartedXServer started;
  started.server =
      std::make_unique<ChildProcess>(arguments, std::vector<std::string>{}, pipe_fds[1]);
  ::close(pipe_fds[1]);
  // The parent's write end must be closed by now: held open, it would keep a dead server's pipe
  // from ending the read before the timeout.
  const std::string number = ReadDisplayNumber(pipe_fds[0]);
  ::close(pipe_fds[0]);
  if (number.empty()) {
    throw std::runtime_error(command.front() +
                             " did not start: " + started.server->standard_error());
  }
  started.name = ":" + number;
  return started;
}

}  // namespace kwibo::testing
