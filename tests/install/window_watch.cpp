/*
 * Keeps its own connection to an X display and tallies the window events the root reports; the
 * tally carries over between calls.
 */
#include "window_watch.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace kwibo::testing {

WindowWatch::WindowWatch(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open X display " + display_name);
  Display* display = static_cast<Display*>(display_);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // Without this round trip a window made right after construction could come before the selection
  // and go uncounted.
  XSync(display, False);
}

WindowWatch::~WindowWatch() {
  XCloseDisplay(static_cast<Display*>(display_));
}

int WindowWatch::WindowsSeen() {
  Display* display = static_cast<Display*>(display_);
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    // A window that is created and then mapped adds two.
    if (event.type == CreateNotify || event.type == MapNotify) ++seen_;
  }
  return seen_;
}

}  // namespace kwibo::testing
