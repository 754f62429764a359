#pragma once

#include <optional>

#include "game/game_context.h"
#include "game/game_layout.h"
#include "game/play_game.h"
#include "platform/memory/memory_machine.h"
#include "platform/memory/scripted_mouse_driver.h"
#include "screen_checks.h"
#include "support/click_points.h"

namespace kwibo::testing {

// The game screen on its own, on the in-memory machine, as the main menu hands
// it over: the cursor shown over the full range, the colour black. It draws with
// the corner font, so every label and number shows where it starts.
struct GameTable {
  GameTable() {
    mouse.MouseReset();
    mouse.MouseSetRange(0, 0, Screen::kWidth, Screen::kHeight);
    mouse.MouseShow();
    machine.screen().SetColour(vga::kBlack);
    random.Seed(43200);
  }

  void Click(int x, int y) { machine.mouse().Click(x, y); }

  // Plays the script from a new game until the game screen hands control on
  // (exit is set) or the script runs out (exit stays empty).
  void Play() {
    try {
      exit = PlayGame(context);
    } catch (const ScriptExhausted&) {
      exit.reset();
    }
  }

  const Screen& screen() const { return machine.screen(); }
  ScriptedMouseDriver& driver() { return machine.mouse(); }

  MemoryMachine machine;
  Mouse mouse{machine.mouse_driver()};
  GlyphTable glyphs = CornerGlyphs();
  RandomNumbers random;
  GameState state;
  GameContext context{machine, machine.screen(), glyphs, mouse, random, state, kDutchTexts};
  std::optional<GameExit> exit;
};

// Where the game screen is clicked.
inline constexpr int kThrowX = 500, kThrowY = 320;
inline constexpr int kStopX = 500, kStopY = 400;

}  // namespace kwibo::testing
