// Square-wave samples made one tone after another.
#include "platform/pc/square_wave.h"

#include <cmath>

namespace kwibo {

// Hands out whole samples and keeps the remainder for the next call: at 10 Hz, two calls of 0.25 s
// give 2 and then 3.
std::int64_t SquareWave::TakeSamples(double seconds) {
  if (seconds <= 0.0) return 0;
  owed_samples_ += seconds * sample_rate_hz_;
  const double whole = std::floor(owed_samples_);
  owed_samples_ -= whole;
  return static_cast<std::int64_t>(whole);
}

void SquareWave::Append(double frequency_hz, double seconds, std::vector<std::int16_t>& samples) {
  const std::int64_t count = TakeSamples(seconds);
  // Silence uses up its samples but leaves the phase alone, so the next tone resumes mid-period.
  if (frequency_hz <= 0.0) {
    samples.insert(samples.end(), static_cast<std::size_t>(count), 0);
    return;
  }
  const double step = frequency_hz / sample_rate_hz_;
  for (std::int64_t i = 0; i < count; ++i) {
    samples.push_back(phase_ < 0.5 ? amplitude_ : static_cast<std::int16_t>(-amplitude_));
    phase_ += step;
    // Drops whole periods, keeping the phase below 1 even when one step exceeds a period.
    phase_ -= std::floor(phase_);
  }
}

void SquareWave::AppendSilence(double seconds, std::vector<std::int16_t>& samples) {
  samples.insert(samples.end(), static_cast<std::size_t>(TakeSamples(seconds)), 0);
}

}  // namespace kwibo
