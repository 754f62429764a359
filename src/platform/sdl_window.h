#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/event_mouse_driver.h"
#include "platform/screen.h"
#include "platform/window_scale.h"

namespace kwibo {

// The window that shows the 640x480 screen: one streaming texture, scaled by a
// whole number and letterboxed in whatever size the window has.
class SdlWindow {
 public:
  // Made hidden, at the largest scale that fits the desktop's usable area.
  SdlWindow();

  void Show();
  // Puts the screen in the window: uploads it when it changed since the last
  // upload and draws when anything changed or the window needs repainting.
  void Present(const Screen& screen);
  // The window was exposed or restored: draw again at the next Present.
  void NeedsRepaint() { repaint_ = true; }
  // The window's size changed: places the picture anew.
  void UpdateLayout();

  std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  // The scale of the picture in window coordinates (the pointer's scale).
  int pointer_scale() const;

  // Window coordinates (of mouse events) to screen pixels and back.
  Point ScreenPixelAt(int window_x, int window_y) const;
  Point WindowPointOf(int x, int y) const;

  void WarpPointer(int x, int y);
  void ConfinePointer(const MouseRange& range);

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  void Upload(const Screen& screen);

  // Declared in this order so that they are destroyed texture first, window last.
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  std::array<std::uint32_t, 16> colours_{};  // the palette in the texture's pixel format
  std::optional<std::uint64_t> uploaded_generation_;
  bool repaint_ = true;
  Viewport viewport_;
  double output_per_window_x_ = 1.0;  // drawable pixels per window coordinate (HiDPI)
  double output_per_window_y_ = 1.0;
};

}  // namespace kwibo
