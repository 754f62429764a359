// Everything that lives for the whole run, and the font file's name.
#pragma once

#include <string>

#include "access/screen_narrator.h"
#include "app/languages.h"
#include "game/game_context.h"
#include "game/game_state.h"
#include "mouse/mouse_services.h"
#include "platform/contract/machine.h"
#include "platform/pc/screen.h"
#include "platform/util/random_numbers.h"
#include "text/glyph_table.h"
#include "text/program_texts.h"

namespace kwibo {

// The name of the font file; the program looks for it in the current folder first.
inline constexpr const char* kFontFileName = "system.cpf";

// Everything that lives for the whole run. main makes one; a test may make as
// many as it likes, one per machine.
struct Program {
  explicit Program(Machine& machine_in, const Language& language = DefaultLanguage())
      : machine(machine_in),
        screen(machine_in.screen()),
        mouse(machine_in.mouse_driver()),
        texts(language.texts),
        narrator(machine_in, language.texts, game, language.code) {}

  GameContext game_context() {
    return {machine, screen, glyphs, mouse, random, game, texts, &narrator};
  }

  Machine& machine;
  Screen& screen;
  Mouse mouse;
  const ProgramTexts& texts;  // in the language the player chose
  GlyphTable glyphs{};
  RandomNumbers random;
  GameState game;
  // Puts every screen in words for the machine as it waits.
  ScreenNarrator narrator;
  int help_page = 1;  // the help viewer's current page, 1 to 4
  // The font start-up loads: the current folder's unless main found it elsewhere.
  std::string font_file = kFontFileName;
};

}  // namespace kwibo
