#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_program.h"
#include "text/draw_text.h"

namespace kwibo::bench {
namespace {

// Capitals, small letters, digits and blanks, as the screens mix them; short
// enough to stay on the screen at scale 4, so nothing is clipped away.
constexpr std::string_view kLine = "KWIBO 1e GOOI 2345";

// DrawText per character at scales 1 to 4: scale 1 sets pixels, larger scales
// fill one square per set bit.
void BM_DrawTextPerCharacter(benchmark::State& state) {
  BenchProgram bench;
  Screen& screen = bench.program.screen;
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int x = 0;
    DrawText(screen, bench.program.glyphs, kLine, x, 100, 1, scale, TextOrientation::kUpright);
    benchmark::DoNotOptimize(x);
  }
  const auto characters = static_cast<double>(kLine.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLine.size()));
  state.counters["per_char"] = benchmark::Counter(
      characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawTextPerCharacter)->DenseRange(1, 4)->ArgName("scale");

}  // namespace
}  // namespace kwibo::bench
