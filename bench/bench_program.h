#pragma once

#include "app/program.h"
#include "platform/memory/memory_machine.h"
#include "text/load_font.h"

namespace kwibo::bench {

// The program on the in-memory machine, as start-up leaves it: graphics open,
// mouse reset, the real font loaded. Tones take no time and clicks come from
// the script, so a benchmark times the drawing and the logic alone.
struct BenchProgram {
  BenchProgram() {
    machine.OpenGraphics();
    program.mouse.MouseReset();
    LoadFont(KWIBO_DATA_DIR "/system.cpf", program.glyphs);
  }

  MemoryMachine machine;
  Program program{machine};
};

}  // namespace kwibo::bench
