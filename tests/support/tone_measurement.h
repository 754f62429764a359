#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kwibo::testing {

// A sound whose wave changes sign this often is a beep, not a die's tone
// (110 to 150 Hz).
inline constexpr double kBeepAtLeastHz = 500.0;

// A stretch of samples that are not silence, between silences.
struct SoundRun {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::vector<SoundRun> NonSilentRuns(std::span<const std::int16_t> samples);

// The samples of these runs one after another, the silence between them left
// out. The speaker keeps its wave's phase across silence, so a string of
// tones that a pause cut in two reads as it was meant to sound.
std::vector<std::int16_t> Joined(std::span<const std::int16_t> samples,
                                 std::span<const SoundRun> runs);

// Where a square wave changes sign, in samples from the start: half-way
// between the last sample of one sign and the first of the other.
std::vector<double> SignChanges(std::span<const std::int16_t> sound);

// The frequency over the whole sound: the half periods between its first and
// last change of sign, over the time between them.
double MeanFrequencyHz(std::span<const std::int16_t> sound, int sample_rate_hz);

// The frequencies of a sound made of `tone_count` tones of equal length, one
// after another with the phase running on. A tone of 1/182 s at 110 Hz holds
// less than one period, so no tone can be counted alone: the wave's phase, a
// half period further at every change of sign, is fitted by least squares with
// one frequency per tone and the starting phase.
struct ToneFit {
  std::vector<double> frequency_hz;
  // How much of each tone lies between the first and the last change of sign,
  // where the fit sees it (samples); the first and the last tone may be seen
  // only in part.
  std::vector<double> seen_samples;
  // The largest distance between a change of sign and where the fitted tones
  // put it (samples).
  double worst_miss_samples = 0.0;
};
ToneFit FitTones(std::span<const std::int16_t> sound, int tone_count, int sample_rate_hz);

}  // namespace kwibo::testing
