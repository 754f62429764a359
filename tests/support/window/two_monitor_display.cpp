#include "support/window/two_monitor_display.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/window/x_server.h"

namespace kwibo::testing {
namespace {

// No input devices of the machine (the tests type and click through XTEST),
// no switch of the machine's consoles, and room for both monitors.
constexpr const char* kConfiguration = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 131072
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2048
  EndSubSection
EndSection
)";

// A 60 Hz mode of that size, for xrandr --newmode; the dummy driver takes any
// timing within the monitor's ranges.
std::vector<std::string> ModeLine(const std::string& name, MonitorSize size) {
  const int total_width = size.width + 160;
  const int total_height = size.height + 30;
  const double clock_mhz = total_width * total_height * 60.0 / 1e6;
  return {name,
          std::to_string(clock_mhz),
          std::to_string(size.width),
          std::to_string(size.width + 16),
          std::to_string(size.width + 96),
          std::to_string(total_width),
          std::to_string(size.height),
          std::to_string(size.height + 3),
          std::to_string(size.height + 8),
          std::to_string(total_height)};
}

std::string ModeName(MonitorSize size) {
  return "kwibo-" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace

TwoMonitorDisplay::TwoMonitorDisplay(MonitorSize left, MonitorSize right) {
  std::string folder = (std::filesystem::temp_directory_path() / "kwibo-xorg-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = folder;
  std::ofstream(folder_ / "xorg.conf") << kConfiguration;
  try {
    // An empty configuration folder, so that nothing of the machine's own
    // Xorg settings comes in. (An absolute -config path needs root, as the
    // tests run.)
    std::filesystem::create_directory(folder_ / "xorg.conf.d");
    StartedXServer started = StartXServer({"Xorg", "-config", (folder_ / "xorg.conf").string(),
                                           "-configdir", (folder_ / "xorg.conf.d").string(),
                                           "-logfile", (folder_ / "xorg.log").string(), "-nolisten",
                                           "tcp", "-noreset", "-novtswitch", "-sharevts"});
    server_ = std::move(started.server);
    name_ = std::move(started.name);
    const std::vector<std::string> environment{"DISPLAY=" + name_};
    std::vector<std::vector<std::string>> commands;
    for (const MonitorSize size : {left, right}) {
      std::vector<std::string> new_mode{"xrandr", "--newmode"};
      for (const std::string& item : ModeLine(ModeName(size), size)) new_mode.push_back(item);
      commands.push_back(new_mode);
    }
    commands.push_back({"xrandr", "--addmode", "DUMMY0", ModeName(left)});
    commands.push_back({"xrandr", "--addmode", "DUMMY1", ModeName(right)});
    commands.push_back({"xrandr", "--output", "DUMMY0", "--mode", ModeName(left), "--pos", "0x0",
                        "--primary", "--output", "DUMMY1", "--mode", ModeName(right), "--pos",
                        std::to_string(left.width) + "x0"});
    // The outputs queried once more (xrandr with no option polls them): till
    // then a client that asks for the current outputs, as SDL does, sees the
    // first monitor only.
    commands.push_back({"xrandr"});
    for (const std::vector<std::string>& command : commands) {
      const CommandResult result = RunCommand(command, environment);
      if (result.status != 0) {
        throw std::runtime_error("the two monitors could not be set up: " + result.error);
      }
    }
  } catch (...) {
    if (server_) server_->Signal(SIGTERM);
    server_.reset();
    std::filesystem::remove_all(folder_);
    throw;
  }
}

TwoMonitorDisplay::~TwoMonitorDisplay() {
  server_->Signal(SIGTERM);
  server_->WaitForExit(std::chrono::seconds(5));
  std::filesystem::remove_all(folder_);
}

}  // namespace kwibo::testing
