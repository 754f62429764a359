/*
 * Finds a window by its title, reads its pixels and properties, and acts on it as a user or window
 * manager would. Queries and the close message go over one Xlib connection, opened by the
 * constructor and closed by the destructor; clicks and resizes run xdotool, which connects to the
 * same display by name. Callers normally get an id from WaitForWindow and pass it to the other
 * methods. Since the window belongs to another program and may vanish at any time, X errors are
 * swallowed and several methods report failure through empty or zero results.
 */
#include "support/window/x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <thread>

#include "support/window/child_process.h"

namespace kwibo::testing {
namespace {

Display* AsDisplay(void* display) {
  return static_cast<Display*>(display);
}

// A window vanishing under a request must fail the request, not the test run
// (Xlib's own handler exits the process).
int IgnoreXError(Display*, XErrorEvent*) {
  // Xlib ignores this value. A failed request that has a reply still returns its own failure
  // status, which callers can test.
  return 0;
}

std::string TitleOf(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return "";
  std::string title(name);
  XFree(name);
  return title;
}

// IsViewable means that the window and all its ancestors are mapped; a mapped window inside an
// unmapped parent does not pass.
bool Shows(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// Searches depth first, because a window manager may put the program's window inside a frame,
// making it a grandchild of the root or deeper. The parent itself is not tested. A window that
// vanishes during the search fails XQueryTree and counts as having no match.
Window FindTitled(Display* display, Window parent, const std::string& title) {
  Window root = 0, parent_of = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parent_of, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    if (TitleOf(display, children[i]) == title && Shows(display, children[i])) {
      found = children[i];
    } else {
      found = FindTitled(display, children[i], title);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Scales a channel of any width to 0..255, rounding down. With mask 0xF800 the shift is 11 and the
// maximum 31, so pixel 0x8000 gives value 16 and 16 * 255 / 31 = 131, while a full 31 gives 255.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask has no set bit, and the search for the lowest one would never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long maximum = mask >> shift;
  return static_cast<std::uint8_t>(value * 255 / maximum);
}

}  // namespace

XConnection::XConnection(const std::string& display_name)
    : display_name_(display_name), display_(XOpenDisplay(display_name.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open X display " + display_name);
  // The handler belongs to the whole process, not to this connection: it also covers other Xlib
  // connections and stays after this object is gone.
  XSetErrorHandler(IgnoreXError);
}

XConnection::~XConnection() {
  XCloseDisplay(AsDisplay(display_));
}

XWindowId XConnection::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  Display* display = AsDisplay(display_);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const Window window = FindTitled(display, DefaultRootWindow(display), title);
    // The deadline is checked after the search, so even a zero timeout looks once.
    if (window != 0 || std::chrono::steady_clock::now() >= deadline) return window;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

RgbImage XConnection::Screenshot(XWindowId window) {
  Display* display = AsDisplay(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return {};
  // The server refuses this for a window that is not viewable or reaches past the screen's edge.
  // With the error ignored, the result is null and the picture empty, just as for a window that
  // has gone.
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  RgbImage picture{attributes.width, attributes.height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  // Palettised pixels are indices into the window's colour map.
  const bool palettised = attributes.visual->c_class == PseudoColor ||
                          attributes.visual->c_class == StaticColor ||
                          attributes.visual->c_class == GrayScale;
  std::vector<XColor> colour_map;
  if (palettised) {
    colour_map.resize(static_cast<std::size_t>(attributes.visual->map_entries));
    // XQueryColors reads the index from each entry's pixel field and fills in its colour, so the
    // indices must be set first.
    for (std::size_t i = 0; i < colour_map.size(); ++i) colour_map[i].pixel = i;
    XQueryColors(display, attributes.colormap, colour_map.data(),
                 static_cast<int>(colour_map.size()));
  }
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      if (palettised) {
        const XColor& colour = colour_map.at(pixel);
        // Colour map channels have 16 bits; the high byte is kept, so 0xFFFF becomes 255.
        picture.pixels.push_back({static_cast<std::uint8_t>(colour.red >> 8),
                                  static_cast<std::uint8_t>(colour.green >> 8),
                                  static_cast<std::uint8_t>(colour.blue >> 8)});
        continue;
      }
      picture.pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                Channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return picture;
}

void XConnection::RequestClose(XWindowId window) {
  Display* display = AsDisplay(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // here the program itself.
  XSendEvent(display, window, False, NoEventMask, &event);
  // No reply is awaited, so without the flush the message could stay in Xlib's output buffer.
  XFlush(display);
}

bool XConnection::Click(XWindowId window, int x, int y) {
  const CommandResult result =
      RunCommand({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x),
                  std::to_string(y), "click", "1"},
                 {"DISPLAY=" + display_name_});
  return result.status == 0;
}

XWindowId XConnection::FocusedWindow() {
  Window focus = 0;
  int revert_to = 0;
  XGetInputFocus(AsDisplay(display_), &focus, &revert_to);
  // PointerRoot is a special value, not a window: the focus then follows the pointer's screen. It
  // is reported as 0, like no focus at all.
  return focus == PointerRoot ? 0 : focus;
}

bool XConnection::GrabKeyboard() {
  Display* display = AsDisplay(display_);
  // With owner_events False, key events are reported to this connection against the root window.
  // The grab is refused if another client already holds the keyboard.
  const int status = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                   GrabModeAsync, CurrentTime);
  XSync(display, False);
  return status == GrabSuccess;
}

void XConnection::UngrabKeyboard() {
  XUngrabKeyboard(AsDisplay(display_), CurrentTime);
  // The release is only buffered until this round trip; afterwards other programs can receive keys
  // again.
  XSync(AsDisplay(display_), False);
}

std::pair<int, int> XConnection::PointerInWindow(XWindowId window) {
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  // The pointer need not be inside the window, so the coordinates can be negative or exceed its
  // size.
  XQueryPointer(AsDisplay(display_), window, &root, &child, &root_x, &root_y, &x, &y, &buttons);
  return {x, y};
}

std::pair<int, int> XConnection::WindowPosition(XWindowId window) {
  Display* display = AsDisplay(display_);
  Window child = 0;
  int x = 0, y = 0;
  // Translating the window's own (0, 0) to the root gives a display position even inside a frame,
  // where the window's stored position is relative to its parent.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y};
}

std::pair<std::string, std::string> XConnection::ClassOf(XWindowId window) {
  XClassHint hint{};
  if (XGetClassHint(AsDisplay(display_), window, &hint) == 0) return {};
  // Xlib allocated both strings, so they are copied before being freed. A window without WM_CLASS
  // has already returned two empty names.
  std::pair<std::string, std::string> names{hint.res_name, hint.res_class};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

int XConnection::Depth(XWindowId window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(AsDisplay(display_), window, &attributes) == 0) return 0;
  return attributes.depth;
}

bool XConnection::Xdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunCommand(command, {"DISPLAY=" + display_name_}).status == 0;
}

bool XConnection::Resize(XWindowId window, int width, int height) {
  // Without --sync xdotool does not wait for the resize to take effect, so success does not mean
  // that the window already has the new size.
  const CommandResult result = RunCommand({"xdotool", "windowsize", std::to_string(window),
                                           std::to_string(width), std::to_string(height)},
                                          {"DISPLAY=" + display_name_});
  return result.status == 0;
}

}  // namespace kwibo::testing
