// The in-memory machine of the tests: a readable screen, a record, virtual time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/contract/machine.h"
#include "platform/memory/scripted_mouse_driver.h"
#include "platform/pc/screen.h"
#include "platform/util/screen_description.h"

namespace kwibo {

// A tone as the in-memory machine heard it.
struct RecordedTone {
  double frequency_hz;
  double duration_ticks;
  bool cursor_visible;  // whether the pointer showed while it sounded
};

// The machine kept in memory: a readable screen, a scripted mouse, and a record
// of every tone, beep and printed line. Time is virtual: a tone advances the
// clock and nothing sleeps.
class MemoryMachine : public Machine {
 public:
  explicit MemoryMachine(bool mouse_present = true, double seconds_since_midnight = 43200.0)
      : mouse_(mouse_present, &shown_), clock_seconds_(seconds_since_midnight) {}

  Screen& screen() override { return screen_; }
  const Screen& screen() const { return screen_; }
  MouseDriver& mouse_driver() override { return mouse_; }
  ScriptedMouseDriver& mouse() { return mouse_; }

  void OpenGraphics() override;
  void ReturnToTextMode() override { graphics_open_ = false; }
  bool PrintLine(std::string_view line) override;
  void ReportError(std::string_view line) override { error_lines_.emplace_back(line); }
  void Tone(double frequency_hz, double duration_ticks) override;
  void Beep() override { ++beeps_; }
  double SecondsSinceMidnight() override { return clock_seconds_; }
  void DescribeScreen(const ScreenDescription& screen) override;

  bool graphics_open() const { return graphics_open_; }
  int graphics_openings() const { return graphics_openings_; }
  const std::vector<RecordedTone>& tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  int beeps() const { return beeps_; }
  const std::vector<std::string>& printed_lines() const { return printed_lines_; }
  // From now on the console takes no more lines, as a full disk or a closed
  // pipe would have it.
  void LoseConsole() { console_lost_ = true; }
  const std::vector<std::string>& error_lines() const { return error_lines_; }
  // The screen as last described.
  const ScreenDescription& shown() const { return shown_; }
  // From now on every news of the descriptions is kept, in order: a run of
  // many games would keep too much unasked.
  void RecordNews() { recording_news_ = true; }
  const std::vector<std::string>& news() const { return news_; }

 private:
  Screen screen_;
  // Before the mouse, whose keys act on it.
  ScreenDescription shown_;
  bool recording_news_ = false;
  std::vector<std::string> news_;
  ScriptedMouseDriver mouse_;
  double clock_seconds_;
  bool graphics_open_ = false;
  int graphics_openings_ = 0;
  std::vector<RecordedTone> tones_;
  int beeps_ = 0;
  std::vector<std::string> printed_lines_;
  bool console_lost_ = false;
  bool console_loss_reported_ = false;
  std::vector<std::string> error_lines_;
};

}  // namespace kwibo
