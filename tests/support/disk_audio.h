#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace kwibo::testing {

// The rate the speaker opens its device with, so the rate of the file.
inline constexpr int kDiskAudioSampleRateHz = 48000;

// The file SDL's disk audio driver plays into (SDL_AUDIODRIVER=disk,
// SDL_DISKAUDIOFILE): raw samples in the format the device opened with, one
// channel of signed 16-bit samples for our speaker, silence included. The file
// is made empty and removed with the object.
class DiskAudioFile {
 public:
  DiskAudioFile();
  ~DiskAudioFile();
  DiskAudioFile(const DiskAudioFile&) = delete;
  DiskAudioFile& operator=(const DiskAudioFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The environment entries that send a program's sound into this file.
  std::vector<std::string> Environment() const;

  // Every whole sample written so far; the file grows while the device plays.
  const std::vector<std::int16_t>& Samples();

 private:
  std::filesystem::path path_;
  std::vector<std::int16_t> samples_;
};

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

// What stands on standard error but the two lines in which SDL's disk audio
// driver announces itself.
std::string WithoutDiskAudioNotice(const std::string& error);

}  // namespace kwibo::testing
