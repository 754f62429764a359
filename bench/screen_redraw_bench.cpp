#include <benchmark/benchmark.h>

#include "app/help_pages.h"
#include "app/help_viewer.h"
#include "app/info_screen.h"
#include "app/main_menu.h"
#include "bench_program.h"
#include "game/end_of_game.h"
#include "game/new_game.h"
#include "game/next_turn.h"
#include "game/play_game.h"
#include "game/post_score.h"

namespace kwibo::bench {
namespace {

// Each screen routine draws its whole screen, then waits for a click; the
// script gives it the one click that makes it return at once.

void BM_MainMenu(benchmark::State& state) {
  BenchProgram bench;
  for (auto _ : state) {
    bench.machine.mouse().Click(300, 340);  // EINDE
    benchmark::DoNotOptimize(ShowMainMenu(bench.program));
  }
}
BENCHMARK(BM_MainMenu);

// A new game: the empty sheet, the dice area, both buttons, five sixes.
void BM_GameNewSheet(benchmark::State& state) {
  BenchProgram bench;
  GameContext game = bench.program.game_context();
  for (auto _ : state) {
    bench.machine.mouse().Click(500, 400);  // STOPPEN
    benchmark::DoNotOptimize(PlayGame(game));
  }
}
BENCHMARK(BM_GameNewSheet);

// The sheet drawn anew and filled: a new game and a score in each of the
// thirteen rows with every total.
void BM_GameSheetWithScores(benchmark::State& state) {
  BenchProgram bench;
  GameContext game = bench.program.game_context();
  for (auto _ : state) {
    NewGame(game);
    for (int row = 1; row <= 13; ++row) {
      PostScore(game, 3 * row, row);
      StartNextTurn(game);
    }
    benchmark::DoNotOptimize(game.state.GrandTotal);
  }
}
BENCHMARK(BM_GameSheetWithScores);

// Entering the help viewer: the play area, the navigation bar and page 1.
void BM_HelpViewer(benchmark::State& state) {
  BenchProgram bench;
  for (auto _ : state) {
    bench.machine.mouse().Click(320, 440);  // MENU
    benchmark::DoNotOptimize(ShowHelpViewer(bench.program));
  }
}
BENCHMARK(BM_HelpViewer);

// Turning to a page: its area cleared and the page drawn, as the viewer does.
void BM_HelpPage(benchmark::State& state) {
  BenchProgram bench;
  Screen& screen = bench.program.screen;
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    screen.FilledBox(kHelpPageLeft, kHelpPageTop, kHelpPageRight, kHelpPageBottom, vga::kLightGrey);
    DrawHelpPage(screen, bench.program.glyphs, page, bench.program.texts);
  }
}
BENCHMARK(BM_HelpPage)->DenseRange(1, kHelpPageCount)->ArgName("page");

void BM_InfoScreen(benchmark::State& state) {
  BenchProgram bench;
  for (auto _ : state) {
    bench.machine.mouse().Click(320, 240);
    benchmark::DoNotOptimize(ShowInfoScreen(bench.program));
  }
}
BENCHMARK(BM_InfoScreen);

// The end-of-game dialog over a full sheet, answered with JA.
void BM_EndOfGameDialog(benchmark::State& state) {
  BenchProgram bench;
  GameContext game = bench.program.game_context();
  NewGame(game);
  for (auto _ : state) {
    bench.machine.mouse().Click(270, 255);  // JA
    benchmark::DoNotOptimize(RunEndOfGameDialog(game));
    // The dialog leaves the cursor hidden for the new game, which shows it.
    game.mouse.MouseShow();
  }
}
BENCHMARK(BM_EndOfGameDialog);

}  // namespace
}  // namespace kwibo::bench
