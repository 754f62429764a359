#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/rgb_image.h"

namespace kwibo::testing {

// An X window's id.
using XWindowId = unsigned long;

// A connection to an X display, for finding, photographing and closing the
// program's window the way a window manager would, and for clicking in it.
class XConnection {
 public:
  explicit XConnection(const std::string& display_name);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return display_name_; }

  // The viewable window with this exact title, once it appears; 0 if none
  // has after the timeout.
  XWindowId WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  // The window's contents as the X server holds them (the pointer is not in
  // them); an empty image if the window is gone.
  RgbImage Screenshot(XWindowId window);
  // What the window manager sends when the user clicks the close button: a
  // WM_DELETE_WINDOW client message. (Destroying the window would kill the
  // program with an X error instead.)
  void RequestClose(XWindowId window);
  // Moves the pointer over the window position and clicks the left button,
  // in one xdotool call; returns whether xdotool succeeded.
  bool Click(XWindowId window, int x, int y);
  // Where the pointer is, relative to the window's top-left corner.
  std::pair<int, int> PointerInWindow(XWindowId window);
  // The window's WM_CLASS: its instance name and its class.
  std::pair<std::string, std::string> ClassOf(XWindowId window);
  // Where the window's top-left corner is on the display.
  std::pair<int, int> WindowPosition(XWindowId window);
  // The depth of the window's visual (0 if the window is gone).
  int Depth(XWindowId window);
  // Runs xdotool on this display with the arguments; returns whether it
  // succeeded. One call for a string of commands: each call costs about 0.1 s.
  bool Xdotool(const std::vector<std::string>& arguments);
  // The window that has the input focus (0 if none).
  XWindowId FocusedWindow();
  // Takes the whole keyboard for this connection, as a screen locker or a
  // menu of another program does; returns whether the server granted it.
  bool GrabKeyboard();
  void UngrabKeyboard();
  // Resizes the window as a window manager would; returns whether it succeeded.
  bool Resize(XWindowId window, int width, int height);

 private:
  std::string display_name_;
  void* display_;  // Display*, kept out of this header with its macros
};

}  // namespace kwibo::testing
