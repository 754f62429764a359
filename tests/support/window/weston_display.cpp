#include "support/window/weston_display.h"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 30s;
constexpr int kMargin = 16;

// No panel, no animation and no screen lock: nothing but the clients' windows
// changes on the output.
constexpr char kConfiguration[] =
    "[core]\n"
    "idle-time=0\n"
    "[shell]\n"
    "panel-position=none\n"
    "background-color=0xff204060\n"
    "locking=false\n"
    "animation=none\n"
    "close-animation=none\n"
    "startup-animation=none\n"
    "focus-animation=none\n";

// The last output's window: the one of the given size where there are two.
XWindowId OutputWindowIn(const std::string& log, int outputs) {
  const std::string mark = ", window id ";
  std::size_t at = std::string::npos;
  for (int found = 0; found < outputs; ++found) {
    at = log.find(mark, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return 0;
  }
  if (at == std::string::npos) return 0;
  return std::strtoul(log.c_str() + at + mark.size(), nullptr, 10);
}

}  // namespace

WestonDisplay::RuntimeFolder::RuntimeFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "kwibo-wayland-XXXXXX").string();
  // mkdtemp makes it readable by its owner alone, as a runtime folder must be.
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path = name;
}

WestonDisplay::RuntimeFolder::~RuntimeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

WestonDisplay::WestonDisplay(int width, int height, int scale,
                             std::optional<std::pair<int, int>> first_output)
    : width_(width), height_(height), scale_(scale), runtime_folder_(), socket_("kwibo-wayland") {
  const std::filesystem::path configuration = runtime_folder_.path / "weston.ini";
  std::ofstream ini(configuration);
  ini << kConfiguration;
  std::vector<std::string> command{"weston",
                                   "--backend=x11-backend.so",
                                   "--use-pixman",
                                   "--socket=" + socket_,
                                   "--scale=" + std::to_string(scale),
                                   "--config=" + configuration.string()};
  int outputs = 1;
  if (!first_output) {
    command.emplace_back("--width=" + std::to_string(width));
    command.emplace_back("--height=" + std::to_string(height));
  } else {
    // weston's outputs X1 and X2 in the order made, each an X window at the
    // Xvfb's top left: X2, the later and larger, covers X1. Their sizes come
    // from the configuration, which --width and --height would override.
    ini << "[output]\nname=X1\nmode=" << first_output->first << "x" << first_output->second
        << "\n[output]\nname=X2\nmode=" << width << "x" << height << "\n";
    command.emplace_back("--output-count=2");
    outputs = 2;
  }
  ini.close();
  // A margin beside the outputs' windows, where the pointer can leave them.
  const int covered_width = std::max(width, first_output ? first_output->first : 0) * scale;
  const int covered_height = std::max(height, first_output ? first_output->second : 0) * scale;
  server_ = std::make_unique<XvfbDisplay>(std::to_string(covered_width + kMargin) + "x" +
                                          std::to_string(covered_height + kMargin) + "x24");
  x_ = std::make_unique<XConnection>(server_->name());
  weston_ = std::make_unique<ChildProcess>(
      command, std::vector<std::string>{"DISPLAY=" + server_->name(),
                                        "XDG_RUNTIME_DIR=" + runtime_folder_.path.string(),
                                        "WAYLAND_DISPLAY="});
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // weston names its output's window in its log ("x11 output 641x481, window
  // id 4194309"); the shell has started once it has painted the background.
  for (;;) {
    if (output_ == 0) output_ = OutputWindowIn(weston_->standard_error(), outputs);
    const RgbImage shot = output_ == 0 ? RgbImage{} : Screenshot();
    // Corners away from the pointer, which starts at the top left.
    if (!shot.pixels.empty() && shot.At(shot.width - 1, 0) == kBackground &&
        shot.At(0, shot.height - 1) == kBackground) {
      // Parked, and the output all background but there: weston has taken
      // the move. The window is made under the X pointer, and weston may not
      // see the pointer in it until it enters, as ParkPointer has it do.
      if (ParkPointer() && !WindowPlace()) return;
    }
    if (std::chrono::steady_clock::now() >= deadline || !weston_->running()) {
      throw std::runtime_error("weston did not start: " + weston_->standard_error());
    }
    std::this_thread::sleep_for(20ms);
  }
}

void WestonDisplay::Kill() {
  weston_->Signal(SIGKILL);
  weston_->WaitForExit(kStartTimeout);
}

WestonDisplay::~WestonDisplay() {
  weston_->Signal(SIGTERM);
  weston_->WaitForExit(5s);
}

bool WestonDisplay::ParkPointer() {
  const auto [x, y] = ParkedAt();
  const std::string output = std::to_string(output_);
  return x_->Xdotool({"mousemove", "--window", output, std::to_string(x + kMargin / 2),
                      std::to_string(y + kMargin / 2), "mousemove", "--window", output,
                      std::to_string(x), std::to_string(y)});
}

std::optional<WestonDisplay::Place> WestonDisplay::WindowPlaceIn(const RgbImage& shot) const {
  const auto [parked_x, parked_y] = ParkedAt();
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.At(x, y) == kBackground) continue;
      if (x >= parked_x - PointerReach() && y >= parked_y - PointerReach()) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return Place{left, top, right - left + 1, bottom - top + 1};
}

bool WestonDisplay::Click(int x, int y) {
  return x_->Xdotool({"mousemove", "--window", std::to_string(output_), std::to_string(x),
                      std::to_string(y), "click", "1"}) &&
         ParkPointer();
}

std::vector<std::string> WestonDisplay::Environment() const {
  std::vector<std::string> environment{"WAYLAND_DISPLAY=" + socket_,
                                       "XDG_RUNTIME_DIR=" + runtime_folder_.path.string(),
                                       "SDL_VIDEODRIVER=wayland", "DISPLAY="};
  // Under the sanitizers, libwayland-client, libdecor and SDL's Wayland
  // driver leave allocations behind whose stacks end in modules unloaded
  // before the leak check runs, so no suppression can name them. The program
  // is leak-checked under X11 by every other window test; here the leak
  // check is left off (the last occurrence of an option wins).
  if (const char* asan = std::getenv("ASAN_OPTIONS")) {
    environment.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
  }
  return environment;
}

}  // namespace kwibo::testing
