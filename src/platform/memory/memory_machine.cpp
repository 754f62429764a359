// The in-memory machine: a screen to read, and a record of what it heard.
#include "platform/memory/memory_machine.h"

namespace kwibo {

void MemoryMachine::OpenGraphics() {
  screen_.Clear();
  graphics_open_ = true;
  ++graphics_openings_;
}

bool MemoryMachine::PrintLine(std::string_view line) {
  // Once LoseConsole has been called, every line is refused and dropped, but only the first
  // refusal adds to error_lines_.
  if (!console_lost_) {
    printed_lines_.emplace_back(line);
    return true;
  }
  if (!console_loss_reported_) {
    console_loss_reported_ = true;
    error_lines_.emplace_back("kwibo: cannot write to standard output");
  }
  return false;
}

void MemoryMachine::DescribeScreen(const ScreenDescription& screen) {
  shown_ = screen;
  // Each description replaces shown_, so news not copied here is lost at the next call.
  if (recording_news_ && !screen.news.empty()) news_.push_back(screen.news);
}

void MemoryMachine::Tone(double frequency_hz, double duration_ticks) {
  tones_.push_back({frequency_hz, duration_ticks, mouse_.cursor_visible()});
  // A tone of 9.1 ticks moves the clock on by 9.1 / 18.2 = 0.5 seconds.
  clock_seconds_ += duration_ticks / kTicksPerSecond;
}

}  // namespace kwibo
