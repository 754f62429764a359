// What the game screen works with, and where it hands control when it ends.
#pragma once

#include "game/game_state.h"
#include "game/game_waits.h"
#include "mouse/mouse_services.h"
#include "platform/contract/machine.h"
#include "platform/pc/screen.h"
#include "platform/util/random_numbers.h"
#include "text/glyph_table.h"
#include "text/program_texts.h"

namespace kwibo {

// What the game screen works with; the program owns every part of it.
struct GameContext {
  Machine& machine;
  Screen& screen;
  const GlyphTable& glyphs;
  Mouse& mouse;
  RandomNumbers& random;
  GameState& state;
  const ProgramTexts& texts;
  // Told of every wait for a click, when anyone is to be.
  GameWaits* waits = nullptr;
};

// Where the game screen hands control when it ends.
enum class GameExit { kMainMenu, kNewGame };

}  // namespace kwibo
