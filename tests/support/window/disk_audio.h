#pragma once

#include <cstdint>
#include <filesystem>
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
  // How many of them are not silence.
  long SoundingSamples();

 private:
  std::filesystem::path path_;
  std::vector<std::int16_t> samples_;
};

// What stands on standard error but the two lines in which SDL's disk audio
// driver announces itself.
std::string WithoutDiskAudioNotice(const std::string& error);

}  // namespace kwibo::testing
