/*
 * Listens on the X root window for the state messages clients send to the window manager, and
 * counts those about fullscreen for one window. The constructor opens a connection of its own and
 * subscribes; events then collect in Xlib's queue until WaitForFullscreenRequests drains them into
 * a running total. Handled works the other way: it sends a request itself and polls the window's
 * property for the answer. Both give up with an assertion failure rather than hang.
 */
#include "support/window/window_manager_requests.h"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 30s;

Display* AsDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

WindowManagerRequests::WindowManagerRequests(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open X display " + display_name);
  // A client message sent to the root window for the window manager reaches
  // every client that selects the substructure's notices there.
  XSelectInput(AsDisplay(display_), DefaultRootWindow(AsDisplay(display_)), SubstructureNotifyMask);
  // XSelectInput is only buffered. The round trip makes the server act on it before the
  // constructor returns, so a request made right afterwards is not missed; False keeps events
  // already queued.
  XSync(AsDisplay(display_), False);
}

WindowManagerRequests::~WindowManagerRequests() {
  XCloseDisplay(AsDisplay(display_));
}

::testing::AssertionResult WindowManagerRequests::WaitForFullscreenRequests(XWindowId window,
                                                                            int count) {
  Display* display = AsDisplay(display_);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  // The total runs from construction, not from this call: after a successful wait for 1, the next
  // change is awaited with 2.
  while (fullscreen_requests_ < count) {
    // XNextEvent blocks on an empty queue, which would defeat the deadline, so it is called only
    // while events are pending.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const XClientMessageEvent& message = event.xclient;
      // One message may name two states, in l[1] and l[2]; fullscreen in either counts once. l[0],
      // the action, is not examined, so entering and leaving count alike.
      if (event.type == ClientMessage && message.message_type == state &&
          message.window == window &&
          (static_cast<Atom>(message.data.l[1]) == fullscreen ||
           static_cast<Atom>(message.data.l[2]) == fullscreen)) {
        ++fullscreen_requests_;
      }
    }
    if (fullscreen_requests_ >= count) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << fullscreen_requests_ << " requests for fullscreen or back, not " << count;
    }
    std::this_thread::sleep_for(5ms);
  }
  // The queue is drained whole, so a surplus already there shows: three requests queued for a
  // count of 2 fail here.
  if (fullscreen_requests_ > count) {
    return ::testing::AssertionFailure()
           << fullscreen_requests_ << " requests for fullscreen or back, not " << count;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowManagerRequests::Handled(XWindowId window) {
  Display* display = AsDisplay(display_);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  const auto lists_above = [&] {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, window, state, 0, 64, False, AnyPropertyType, &type, &format,
                           &count, &left, &data) == Success &&
        format == 32) {
      // Xlib hands out format 32 data as an array of longs, whatever their size, which matches
      // Atom. A missing property has format 0 and so reads as not listed.
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; ++i) listed = listed || atoms[i] == above;
    }
    if (data != nullptr) XFree(data);
    return listed;
  };
  // Kept above the other windows, then not: the window ends as it was.
  for (const bool add : {true, false}) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    request.xclient.data.l[1] = static_cast<long>(above);
    request.xclient.data.l[3] = 2;  // from a user's tool, as xdotool's are
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    // Each pass waits for its own answer, with its own deadline. Removal alone would prove nothing
    // on a window that was not above: the state would be absent before the request was even read.
    for (const auto deadline = std::chrono::steady_clock::now() + kTimeout; lists_above() != add;
         std::this_thread::sleep_for(5ms)) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return ::testing::AssertionFailure() << "the window manager did not answer";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kwibo::testing
