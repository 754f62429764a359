#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench_program.h"
#include "platform/screen.h"
#include "platform/screen_frame.h"
#include "platform/vga_palette.h"

namespace kwibo::bench {
namespace {

// The palette as 32-bit XRGB words, the format the window takes on a 24-bit
// X display.
std::array<std::uint32_t, 16> XrgbColours() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    colours[i] = 0xFF000000u | std::uint32_t{rgb.r} << 16 | std::uint32_t{rgb.g} << 8 | rgb.b;
  }
  return colours;
}

// The indexed screen to the texture's pixels through the 16-entry table, row
// by row into a locked texture's pitch, as the SDL window uploads a changed
// screen (the backend keeps this loop inside its SDL code; it is restated
// here until it stands on its own).
void BM_ScreenToTexturePixels(benchmark::State& state) {
  BenchProgram bench;
  ClearPlayArea(bench.program.screen);
  const std::array<std::uint32_t, 16> colours = XrgbColours();
  constexpr int kPitch = Screen::kWidth * 4;
  std::vector<std::uint8_t> texture(static_cast<std::size_t>(kPitch) * Screen::kHeight);
  for (auto _ : state) {
    const Colour* source = bench.program.screen.pixels().data();
    for (int y = 0; y < Screen::kHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(texture.data() + y * kPitch);
      for (int x = 0; x < Screen::kWidth; ++x) row[x] = colours[*source++ & 0x0F];
    }
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texture.size()));
}
BENCHMARK(BM_ScreenToTexturePixels);

}  // namespace
}  // namespace kwibo::bench
