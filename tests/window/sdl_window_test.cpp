// The desktop window's presents, drawn into SDL's in-memory window surface
// (the dummy video driver: no display needed).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/pc/screen.h"
#include "platform/pc/vga_palette.h"
#include "platform/sdl/window.h"

namespace kwibo {
namespace {

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A window made wider than the picture at its whole scale: bars left and
// right. Whatever the surface held before, a full present leaves every bar
// pixel black and draws the picture between them.
TEST_F(SdlWindowTest, APillarboxedPresentBlackensEveryBarOfAnyOldSurface) {
  SdlWindow window(ScalingMode::kInteger);
  SDL_SetWindowSize(window.handle(), 1000, 480);
  window.UpdateLayout();
  const Rect& viewport = window.layout().viewport;
  ASSERT_EQ(viewport, Rect::Sized(180, 0, 640, 480));
  SDL_Surface* surface = SDL_GetWindowSurface(window.handle());
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  ASSERT_EQ(surface->w, 1000);
  ASSERT_EQ(SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255)), 0);

  Screen screen;
  screen.FilledBox(0, 0, 639, 479, vga::kLightGrey);
  window.NeedsRepaint();
  ASSERT_TRUE(window.Present(screen, std::nullopt));

  ASSERT_EQ(SDL_LockSurface(surface), 0);
  const Rgb grey = kVgaPalette[vga::kLightGrey];
  long wrong_bars = 0, wrong_picture = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      Uint32 pixel = 0;
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(pixel, surface->format, &r, &g, &b);
      const bool in_picture = x >= viewport.x1 && x <= viewport.x2;
      if (in_picture) {
        wrong_picture += r != grey.r || g != grey.g || b != grey.b;
      } else {
        wrong_bars += r != 0 || g != 0 || b != 0;
      }
    }
  }
  SDL_UnlockSurface(surface);
  EXPECT_EQ(wrong_bars, 0) << "bar pixels not black";
  EXPECT_EQ(wrong_picture, 0) << "picture pixels not the screen's grey";
}

}  // namespace
}  // namespace kwibo
