#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kwibo::testing {

// Where a program's standard output or error goes.
enum class StreamTo {
  kFile,            // a file the test reads (standard_output(), standard_error())
  kClosed,          // nowhere: the descriptor is closed, as a launcher may leave it
  kFullDisk,        // /dev/full: every write fails for want of space
  kPipeNobodyReads  // a pipe whose reading end is closed, as in `kwibo | true`
};
struct StandardStreams {
  bool input_closed = false;  // standard input closed, or /dev/null
  StreamTo output = StreamTo::kFile;
  StreamTo error = StreamTo::kFile;
};

// A program a test starts, in the test's current folder, with its standard
// output and error kept in files so that it never blocks on a full pipe.
class ChildProcess {
 public:
  // environment: NAME=VALUE entries that replace or add to the test's own.
  // inherited_fd: one more descriptor the program keeps open (or -1).
  // job_of_its_own: in a process group of its own, as a shell with job
  // control starts a job. The kernel drops a terminal's stop signals (SIGTSTP,
  // SIGTTIN, SIGTTOU) sent to a group that no parent outside it in the same
  // session could continue, as the test's own group is under some runners.
  ChildProcess(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}, int inherited_fd = -1,
               const StandardStreams& streams = {}, bool job_of_its_own = false);
  // A program still running is killed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  void Signal(int signal) const;
  // The exit status once the program has ended (128 + the signal when one
  // killed it), or nothing if it is still running after the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool running();
  // Seconds of CPU the program has used, user and system, all threads.
  double cpu_seconds() const;
  // Whether it is stopped (a job-control signal or SIGSTOP), from /proc.
  bool stopped() const;

  std::string standard_output() const;
  std::string standard_error() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path output_path_;
  std::filesystem::path error_path_;
};

// Runs a program to its end (killing it after the timeout) and returns its
// exit status and standard output.
struct CommandResult {
  std::optional<int> status;
  std::string output;
  std::string error;
};
CommandResult RunCommand(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace kwibo::testing
