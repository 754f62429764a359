/*
 * Runs Weston as a client of its own virtual X server and supplies the environment that points SDL
 * programs at it. The constructor works in dependency order: runtime folder and configuration, X
 * server, X connection, compositor. It then polls screenshots until the background shows, so a
 * constructed object is ready for clients.
 */
#include "support/weston_display.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 30s;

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

WestonDisplay::WestonDisplay(int width, int height, int scale)
    : scale_(scale), runtime_folder_(), socket_("kwibo-wayland") {
  const std::filesystem::path configuration = runtime_folder_.path / "weston.ini";
  std::ofstream(configuration) << kConfiguration;
  // The X screen is sized in physical pixels: 400 by 300 at scale 2 asks for 800x600x24.
  server_ = std::make_unique<XvfbDisplay>(std::to_string(width * scale) + "x" +
                                          std::to_string(height * scale) + "x24");
  x_ = std::make_unique<XConnection>(server_->name());
  // These environment entries replace the test's own, so Weston opens on this X server even when
  // the test runs under another display.
  weston_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{
          "weston", "--backend=x11-backend.so", "--use-pixman", "--socket=" + socket_,
          "--scale=" + std::to_string(scale), "--width=" + std::to_string(width),
          "--height=" + std::to_string(height), "--config=" + configuration.string()},
      std::vector<std::string>{"DISPLAY=" + server_->name(),
                               "XDG_RUNTIME_DIR=" + runtime_folder_.path.string(),
                               "WAYLAND_DISPLAY="});
  output_ = x_->WaitForWindow("Weston Compositor - screen0", kStartTimeout);
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // The shell has started once it has painted the background.
  for (;;) {
    // Without a window the image stays empty, fails the check below and leaves the outcome to the
    // deadline.
    const RgbImage shot = output_ == 0 ? RgbImage{} : Screenshot();
    // Opposite corners must both match, so an output painted only from one side does not pass.
    if (!shot.pixels.empty() && shot.At(0, 0) == kBackground &&
        shot.At(shot.width - 1, shot.height - 1) == kBackground) {
      return;
    }
    // Throwing here skips ~WestonDisplay, and the ChildProcess destructor kills a Weston that is
    // still running.
    if (std::chrono::steady_clock::now() >= deadline || !weston_->running()) {
      throw std::runtime_error("weston did not start: " + weston_->standard_error());
    }
    std::this_thread::sleep_for(20ms);
  }
}

WestonDisplay::~WestonDisplay() {
  // Members are destroyed after this body, so Weston gets up to five seconds to exit while its X
  // server and runtime folder still exist.
  weston_->Signal(SIGTERM);
  weston_->WaitForExit(5s);
}

std::vector<std::string> WestonDisplay::Environment() const {
  return {"WAYLAND_DISPLAY=" + socket_, "XDG_RUNTIME_DIR=" + runtime_folder_.path.string(),
          "SDL_VIDEODRIVER=wayland", "DISPLAY="};
}

}  // namespace kwibo::testing
