#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_program.h"
#include "platform/scaled_picture.h"
#include "platform/screen.h"
#include "platform/screen_frame.h"
#include "platform/vga_palette.h"
#include "platform/window_scale.h"

namespace kwibo::bench {
namespace {

// The palette as 32-bit XRGB words, the format of the window surface on a
// 24-bit X display.
PixelColours XrgbColours() {
  PixelColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    colours[i] = 0xFF000000u | std::uint32_t{rgb.r} << 16 | std::uint32_t{rgb.g} << 8 | rgb.b;
  }
  return colours;
}

// The indexed screen into a window surface's pixels through the 16-entry
// table, as the SDL window presents a changed screen: a window that fits the
// picture at the scale, with a bar of 20 pixels on every side.
void BM_ScreenToWindowPixels(benchmark::State& state) {
  BenchProgram bench;
  ClearPlayArea(bench.program.screen);
  const PixelColours colours = XrgbColours();
  const int scale = static_cast<int>(state.range(0));
  const int width = Screen::kWidth * scale + 40;
  const int height = Screen::kHeight * scale + 40;
  const Viewport viewport = LetterboxViewport(width, height);
  std::vector<std::uint32_t> surface(static_cast<std::size_t>(width) * height);
  const PixelRows rows{surface.data(), width, height, width * 4};
  for (auto _ : state) {
    DrawScaledPicture(bench.program.screen, colours, viewport, rows);
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
  }
  const std::int64_t picture_bytes =
      std::int64_t{Screen::kWidth} * Screen::kHeight * scale * scale * 4;
  state.SetBytesProcessed(state.iterations() * picture_bytes);
}
BENCHMARK(BM_ScreenToWindowPixels)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3);

}  // namespace
}  // namespace kwibo::bench
