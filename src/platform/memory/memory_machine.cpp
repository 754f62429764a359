#include "platform/memory/memory_machine.h"

namespace kwibo {

void MemoryMachine::OpenGraphics() {
  screen_.Clear();
  graphics_open_ = true;
  ++graphics_openings_;
}

void MemoryMachine::Tone(double frequency_hz, double duration_ticks) {
  tones_.push_back({frequency_hz, duration_ticks, mouse_.cursor_visible()});
  clock_seconds_ += duration_ticks / kTicksPerSecond;
}

}  // namespace kwibo
