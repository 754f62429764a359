/*
 * Collects the raw audio that a program plays into a temporary file. The object makes the file
 * under a unique name, hands its path on through environment entries, and at each look appends to
 * samples_ what the file has gained, so SoundingSamples counts over everything read so far. A
 * separate filter takes the driver's notice out of captured error text.
 */
#include "support/window/disk_audio.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kwibo::testing {

namespace fs = std::filesystem;

DiskAudioFile::DiskAudioFile() {
  std::string name = (fs::temp_directory_path() / "kwibo-audio-XXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  ::close(fd);
  path_ = name;
}

DiskAudioFile::~DiskAudioFile() {
  std::error_code ignored;
  fs::remove(path_, ignored);
}

std::vector<std::string> DiskAudioFile::Environment() const {
  return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path_.string()};
}

const std::vector<std::int16_t>& DiskAudioFile::Samples() {
  std::ifstream in(path_, std::ios::binary);
  // Twice the number of samples kept is the first byte not yet taken: after 5 bytes, 2 samples are
  // kept and the next look starts at byte 4.
  in.seekg(static_cast<std::streamoff>(samples_.size() * sizeof(std::int16_t)));
  const std::string fresh{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A sample half written stays for the next look.
  const std::size_t whole = fresh.size() / sizeof(std::int16_t);
  const std::size_t old = samples_.size();
  samples_.resize(old + whole);
  std::copy_n(fresh.data(), whole * sizeof(std::int16_t),
              reinterpret_cast<char*>(samples_.data() + old));
  return samples_;
}

long DiskAudioFile::SoundingSamples() {
  const std::vector<std::int16_t>& samples = Samples();
  return static_cast<long>(
      std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; }));
}

std::string WithoutDiskAudioNotice(const std::string& error) {
  std::string rest;
  std::size_t start = 0;
  while (start < error.size()) {
    const std::size_t end = std::min(error.find('\n', start), error.size());
    // The piece includes its newline, so kept lines join up unchanged; for a last line without
    // one, substr stops at the end of the text.
    const std::string line = error.substr(start, end - start + 1);
    if (line.rfind("CRITICAL: You are using the SDL disk i/o audio driver!", 0) != 0 &&
        line.rfind("CRITICAL:  Writing to file [", 0) != 0) {
      rest += line;
    }
    start = end + 1;
  }
  return rest;
}

}  // namespace kwibo::testing
