#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_program.h"
#include "platform/pc/screen.h"
#include "platform/pc/screen_frame.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/window_scale.h"

namespace kwibo::bench {
namespace {

// A window surface at the size, letterboxed or fitted, in the format of a
// 24-bit X display (32-bit XRGB words, the picture's default format).
struct Surface {
  Surface(ScalingMode mode, int width, int height)
      : pixels(static_cast<std::size_t>(width) * height),
        rows{pixels.data(), width, height, width * 4},
        picture(ViewportFor(mode, width, height), PixelFormat{}) {}
  std::vector<std::uint32_t> pixels;
  PixelRows rows;
  ScaledPicture picture;
};

// The whole indexed screen into a window surface's pixels, as the SDL window
// repaints it: a window that fits the picture at the scale, with a bar of 20
// pixels on every side.
void BM_ScreenToWindowPixels(benchmark::State& state) {
  BenchProgram bench;
  ClearPlayArea(bench.program.screen);
  const int scale = static_cast<int>(state.range(0));
  Surface surface(ScalingMode::kInteger, Screen::kWidth * scale + 40, Screen::kHeight * scale + 40);
  for (auto _ : state) {
    surface.picture.Draw(bench.program.screen, surface.rows);
    benchmark::DoNotOptimize(surface.pixels.data());
    benchmark::ClobberMemory();
  }
  const std::int64_t picture_bytes =
      std::int64_t{Screen::kWidth} * Screen::kHeight * scale * scale * 4;
  state.SetBytesProcessed(state.iterations() * picture_bytes);
}
BENCHMARK(BM_ScreenToWindowPixels)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(9);

// The same in fit mode, in a window of the given height (4:3): the blended
// edges between screen pixels cost more than whole squares.
void BM_ScreenToFittedPixels(benchmark::State& state) {
  BenchProgram bench;
  ClearPlayArea(bench.program.screen);
  const int height = static_cast<int>(state.range(0));
  Surface surface(ScalingMode::kFit, height * 4 / 3, height);
  for (auto _ : state) {
    surface.picture.Draw(bench.program.screen, surface.rows);
    benchmark::DoNotOptimize(surface.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenToFittedPixels)->ArgName("height")->Arg(240)->Arg(768)->Arg(1080)->Arg(2160);

// One die's square changed (27x27 screen pixels), as each frame of a throw
// changes it: the cost follows the change, not the window.
void BM_OneDieToWindowPixels(benchmark::State& state) {
  BenchProgram bench;
  ClearPlayArea(bench.program.screen);
  const int scale = static_cast<int>(state.range(0));
  Surface surface(ScalingMode::kInteger, Screen::kWidth * scale, Screen::kHeight * scale);
  const Rect die{418, 80, 444, 106};
  for (auto _ : state) {
    const Rect changed = surface.picture.RectShowing(die, surface.rows.width, surface.rows.height);
    surface.picture.Draw(bench.program.screen, surface.rows, changed);
    benchmark::DoNotOptimize(surface.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OneDieToWindowPixels)->ArgName("scale")->Arg(1)->Arg(9);

}  // namespace
}  // namespace kwibo::bench
