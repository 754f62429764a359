/*
 * Runs openbox on an X server and asks that server about windows over one Xlib connection. Both
 * public ways to make the object lead to the private constructor, which owns an Xvfb or borrows a
 * display by name and returns once openbox has signalled its start. Geometry and Property then
 * query the server over that connection.
 */
#include "support/window/managed_display.h"

#include <X11/Xlib.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

namespace kwibo::testing {
namespace {

Display* AsDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const WindowGeometry& geometry) {
  return out << geometry.width << "x" << geometry.height << " at " << geometry.x << ","
             << geometry.y;
}

ManagedDisplay::ManagedDisplay(const std::string& screen_size)
    : ManagedDisplay(std::make_unique<XvfbDisplay>(screen_size), "") {}

std::unique_ptr<ManagedDisplay> ManagedDisplay::Managing(const std::string& display_name) {
  return std::unique_ptr<ManagedDisplay>(new ManagedDisplay(nullptr, display_name));
}

// The members are initialised in the order the class declares them: server_ has to come before
// name_, which asks it for the name, and name_ before display_. The display_name given counts only
// without a server.
ManagedDisplay::ManagedDisplay(std::unique_ptr<XvfbDisplay> server, const std::string& display_name)
    : server_(std::move(server)),
      name_(server_ ? server_->name() : display_name),
      display_(XOpenDisplay(name_.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open X display " + name_);
  // openbox says it manages the screen (_NET_SUPPORTING_WM_CHECK) before it
  // handles the windows that ask to be shown: one mapped in between is never
  // shown, and SDL waits for ever for it. The command openbox runs once it
  // has started, as a session's start-up programs, marks that moment.
  std::string started = (std::filesystem::temp_directory_path() / "kwibo-openbox-XXXXXX").string();
  const int fd = ::mkstemp(started.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  ::close(fd);
  // mkstemp serves only to find a free name. The file has to be gone before openbox starts,
  // because its return is the signal the loop below waits for.
  std::filesystem::remove(started);
  window_manager_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"openbox", "--startup", "touch '" + started + "'"},
      std::vector<std::string>{"DISPLAY=" + name_});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(started)) {
    if (std::chrono::steady_clock::now() >= deadline || !window_manager_->running()) {
      // The destructor does not run when a constructor throws, so the connection is closed by
      // hand; members already built are destroyed on their own.
      XCloseDisplay(AsDisplay(display_));
      throw std::runtime_error("openbox did not start: " + window_manager_->standard_error());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::filesystem::remove(started);
}

ManagedDisplay::~ManagedDisplay() {
  // This runs before the members are destroyed, so the connection closes while the server still
  // stands; window_manager_ then goes before server_.
  XCloseDisplay(AsDisplay(display_));
}

WindowGeometry ManagedDisplay::Geometry(XWindowId window) {
  Display* display = AsDisplay(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return {};
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give x and y relative to the parent, which is the frame once a window manager
  // has wrapped the window. Translating the window's own 0,0 to the root gives its place on the
  // screen.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::vector<unsigned long> ManagedDisplay::Property(XWindowId window, const std::string& name,
                                                    const std::string& type) {
  Display* display = AsDisplay(display_);
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name.c_str(), False), 0, 1L << 24,
                         False, XInternAtom(display, type.c_str(), False), &actual_type, &format,
                         &count, &left, &data) == Success &&
      format == 32) {
    // Xlib widens each 32-bit item to a long with its sign.
    const auto* longs = reinterpret_cast<const long*>(data);
    // With a 64-bit long, an item of 0xffffffff arrives as -1, and the mask turns it back into
    // 4294967295.
    for (unsigned long i = 0; i < count; ++i) items.push_back(longs[i] & 0xffffffffUL);
  }
  // Data can also come back with a format other than 32, so it is freed outside the branch that
  // reads it.
  if (data != nullptr) XFree(data);
  return items;
}

}  // namespace kwibo::testing
