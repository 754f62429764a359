// WebSpeaker: the PC speaker on the page's sound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/square_wave.h"

namespace kwibo {

// The PC speaker on the page's sound: square-wave samples made here, played
// by the page one tone after another. Until the page has sound (a browser
// starts it only after the player's first click) everything is silent; the
// callers' timing never depends on it.
class WebSpeaker {
 public:
  static constexpr std::int16_t kAmplitude = 8192;

  void Play(double frequency_hz, double seconds);
  // The console bell: a short beep near the pitch of the PC's own.
  void Beep();

 private:
  // The wave at the page's sample rate; none while the page has no sound.
  SquareWave* Wave();

  int sample_rate_hz_ = 0;
  std::optional<SquareWave> wave_;
  std::vector<std::int16_t> samples_;
};

}  // namespace kwibo
