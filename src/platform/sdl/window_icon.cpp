// The window's icons, one at each size, through SDL and, under X11, Xlib.
#include "platform/sdl/window_icon.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstddef>

namespace kwibo {
namespace {

void SetThroughSdl(SDL_Window* window, const RgbaPicture& icon) {
  // SDL copies the pixels into the window's own format at once.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;  // the desktop's own icon stays
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// One picture of _NET_WM_ICON: its width, its height, then its pixels as
// ARGB, one to a CARDINAL (which Xlib passes as a long, whatever its size).
std::vector<unsigned long> NetWmIcon(const RgbaPicture& icon) {
  std::vector<unsigned long> property;
  property.reserve(2 + icon.rgba.size() / 4);
  property.push_back(static_cast<unsigned long>(icon.width));
  property.push_back(static_cast<unsigned long>(icon.height));
  for (std::size_t at = 0; at + 3 < icon.rgba.size(); at += 4) {
    const std::uint8_t* pixel = &icon.rgba[at];
    property.push_back(static_cast<unsigned long>(pixel[3]) << 24 |
                       static_cast<unsigned long>(pixel[0]) << 16 |
                       static_cast<unsigned long>(pixel[1]) << 8 | pixel[2]);
  }
  return property;
}

// Through SDL's loader, as SDL reaches Xlib itself; false when the window is
// no X11 window or Xlib cannot be reached.
bool SetOnX11(SDL_Window* window, const std::vector<RgbaPicture>& icons) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return false;
  auto intern_atom =
      reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto change_property =
      reinterpret_cast<decltype(&XChangeProperty)>(SDL_LoadFunction(xlib, "XChangeProperty"));
  auto flush = reinterpret_cast<decltype(&XFlush)>(SDL_LoadFunction(xlib, "XFlush"));
  const bool found = intern_atom != nullptr && change_property != nullptr && flush != nullptr;
  if (found) {
    Display* display = info.info.x11.display;
    const Atom net_wm_icon = intern_atom(display, "_NET_WM_ICON", False);
    // A picture at a time, so that only one is ever held at a long a pixel.
    int mode = PropModeReplace;
    for (const RgbaPicture& icon : icons) {
      const std::vector<unsigned long> property = NetWmIcon(icon);
      change_property(display, info.info.x11.window, net_wm_icon, XA_CARDINAL, 32, mode,
                      reinterpret_cast<const unsigned char*>(property.data()),
                      static_cast<int>(property.size()));
      mode = PropModeAppend;
    }
    flush(display);
  }
  SDL_UnloadObject(xlib);
  return found;
}

}  // namespace

void SetWindowIcons(SDL_Window* window, const std::vector<RgbaPicture>& icons) {
  if (icons.empty()) return;
  if (SetOnX11(window, icons)) return;
  SDL_ClearError();
  const auto largest = std::max_element(
      icons.begin(), icons.end(),
      [](const RgbaPicture& a, const RgbaPicture& b) { return a.width < b.width; });
  SetThroughSdl(window, *largest);
}

}  // namespace kwibo
