#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "game/new_game.h"
#include "game/next_turn.h"
#include "game/post_score.h"
#include "game/roll_dice.h"

namespace kwibo::bench {
namespace {

// A throw without its sound: the in-memory machine's 25 tones take no time,
// so this is the drawing and the random numbers of the five passes.
void BM_RollDice(benchmark::State& state) {
  BenchProgram bench;
  GameContext game = bench.program.game_context();
  NewGame(game);
  const std::string hold_mask = state.range(0) == 5 ? "11111" : "10101";
  std::string dice;
  for (auto _ : state) {
    dice = RollDice(game, hold_mask, dice);
    benchmark::DoNotOptimize(dice);
    bench.machine.ClearTones();
  }
}
BENCHMARK(BM_RollDice)->Arg(5)->Arg(3)->ArgName("thrown");

// Posting one score with its totals and the start of the next turn. Row 1
// redraws the upper sum, the bonus and both upper totals; row 13 the lower sum.
void BM_PostScore(benchmark::State& state) {
  BenchProgram bench;
  GameContext game = bench.program.game_context();
  NewGame(game);
  const int row = static_cast<int>(state.range(0));
  const GameState half_way = [] {
    GameState s;
    s.UpperSum = 60;
    s.UpperTotal = 60;
    s.LowerSum = 120;
    s.GrandTotal = 180;
    s.ThrowCount = 2;
    return s;
  }();
  for (auto _ : state) {
    game.state = half_way;
    PostScore(game, 5, row);
    StartNextTurn(game);
    benchmark::DoNotOptimize(game.state.GrandTotal);
  }
}
BENCHMARK(BM_PostScore)->Arg(1)->Arg(13)->ArgName("row");

}  // namespace
}  // namespace kwibo::bench
