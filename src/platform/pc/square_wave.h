// SquareWave: the speaker's samples, one tone after another.
#pragma once

#include <cstdint>
#include <vector>

namespace kwibo {

// Square-wave samples for the speaker, one tone after another. The phase runs
// on from tone to tone and the fractions of a sample carry over, so a string
// of short tones lasts exactly as long as their durations add up to.
class SquareWave {
 public:
  SquareWave(int sample_rate_hz, std::int16_t amplitude)
      : sample_rate_hz_(sample_rate_hz), amplitude_(amplitude) {}

  // Appends the tone's samples: +amplitude for the first half of each period,
  // -amplitude for the second; a frequency of 0 or less is silence.
  void Append(double frequency_hz, double seconds, std::vector<std::int16_t>& samples);
  // Appends silence (samples of 0).
  void AppendSilence(double seconds, std::vector<std::int16_t>& samples);

 private:
  std::int64_t TakeSamples(double seconds);

  int sample_rate_hz_;
  std::int16_t amplitude_;
  double phase_ = 0.0;         // in periods, 0 <= phase < 1
  double owed_samples_ = 0.0;  // the fraction of a sample not yet written
};

}  // namespace kwibo
