#include "support/window/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace kwibo::testing {
namespace {

std::filesystem::path TempFile(const char* what) {
  std::string name =
      (std::filesystem::temp_directory_path() / ("kwibo-" + std::string(what) + "-XXXXXX"))
          .string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  ::close(fd);
  return name;
}

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string current(*entry);
    const std::string name = current.substr(0, current.find('='));
    bool replaced = false;
    for (const std::string& wanted : overrides) {
      if (wanted.substr(0, wanted.find('=')) == name) replaced = true;
    }
    if (!replaced) merged.push_back(current);
  }
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: makes `descriptor` what `to` says, `file` being the test's file.
void Direct(int descriptor, StreamTo to, int file, int pipe_writer) {
  switch (to) {
    case StreamTo::kFile:
      ::dup2(file, descriptor);
      return;
    case StreamTo::kClosed:
      ::close(descriptor);
      return;
    case StreamTo::kFullDisk: {
      const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      ::dup2(full, descriptor);
      return;
    }
    case StreamTo::kPipeNobodyReads:
      ::dup2(pipe_writer, descriptor);
      return;
  }
}

// A program named without a folder must be on PATH. The tests' own programs
// (Xvfb, openbox, xdotool, ...) come with `make test`, and the one a test
// lacks is named, rather than left to fail as an exec that cannot start.
void RequireOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return;
  }
  throw std::runtime_error(program + " is not installed (`make test` installs it, through " +
                           "tools/install-deps.sh test)");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, int inherited_fd,
                           const StandardStreams& streams, bool job_of_its_own) {
  RequireOnPath(arguments.at(0));
  output_path_ = TempFile("stdout");
  error_path_ = TempFile("stderr");
  std::vector<std::string> argument_strings = arguments;
  std::vector<std::string> environment_strings = MergedEnvironment(environment);
  std::vector<char*> argv = Pointers(argument_strings);
  std::vector<char*> envp = Pointers(environment_strings);
  const int output = ::open(output_path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  const int error = ::open(error_path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (output < 0 || error < 0 || input < 0) throw std::runtime_error("cannot open output files");
  // Both ends close in this process at once and the reading end in the child
  // at its exec: nobody reads the pipe.
  int pipe_ends[2] = {-1, -1};
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");

  pid_ = ::fork();
  if (pid_ == 0) {
    if (job_of_its_own) ::setpgid(0, 0);
    if (streams.input_closed) {
      ::close(0);
    } else {
      ::dup2(input, 0);
    }
    Direct(1, streams.output, output, pipe_ends[1]);
    Direct(2, streams.error, error, pipe_ends[1]);
    if (inherited_fd >= 0) ::fcntl(inherited_fd, F_SETFD, 0);
    // A test runner started in the background may ignore SIGINT; the program
    // under test gets the default dispositions back.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  // Here too, so that no signal sent from now on finds the child in the
  // test's group.
  if (job_of_its_own && pid_ > 0) ::setpgid(pid_, pid_);
  ::close(input);
  ::close(output);
  ::close(error);
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  if (pid_ < 0) throw std::runtime_error("fork failed");
}

ChildProcess::~ChildProcess() {
  if (running()) {
    ::kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(5));
  }
  std::error_code ignored;
  std::filesystem::remove(output_path_, ignored);
  std::filesystem::remove(error_path_, ignored);
}

void ChildProcess::Signal(int signal) const {
  ::kill(pid_, signal);
}

bool ChildProcess::running() {
  return !WaitForExit(std::chrono::milliseconds(0)).has_value();
}

namespace {

// The fields of /proc/PID/stat from the third (the state) on: those after the
// command name, which is in parentheses and may hold spaces.
std::istringstream StatFields(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t end_of_name = stat.rfind(')');
  return std::istringstream(end_of_name == std::string::npos ? "" : stat.substr(end_of_name + 2));
}

}  // namespace

double ChildProcess::cpu_seconds() const {
  std::istringstream fields = StatFields(pid_);
  std::string field;
  for (int i = 3; i < 14; ++i) fields >> field;
  long user = 0, system = 0;
  fields >> user >> system;
  return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

bool ChildProcess::stopped() const {
  std::string state;
  StatFields(pid_) >> state;
  return state == "T";
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return status_;
}

std::string ChildProcess::standard_output() const {
  return ReadFile(output_path_);
}
std::string ChildProcess::standard_error() const {
  return ReadFile(error_path_);
}

CommandResult RunCommand(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment,
                         std::chrono::milliseconds timeout) {
  ChildProcess child(arguments, environment);
  CommandResult result;
  result.status = child.WaitForExit(timeout);
  result.output = child.standard_output();
  result.error = child.standard_error();
  return result;
}

}  // namespace kwibo::testing
