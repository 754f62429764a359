#pragma once

#include "game/game_state.h"
#include "mouse/mouse_services.h"
#include "platform/machine.h"
#include "platform/random_numbers.h"
#include "platform/screen.h"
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
  const ProgramTexts& texts = kDutchTexts;
};

// Where the game screen hands control when it ends.
enum class GameExit { kMainMenu, kNewGame };

}  // namespace kwibo
