// What the page played, measured as the window's sound test measures the
// disk audio file: the sounds between silences, each one's mean pitch, and the
// tones of a throw fitted die by die.
//
//   kwibo_web_sound SAMPLES RATE TONES
//
// SAMPLES holds signed 16-bit little-endian mono samples at RATE Hz. Prints
// JSON: every sound (start and length in samples, mean pitch, whether it is a
// beep), and the fit of TONES equal tones over the sounds that are not beeps,
// joined.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "support/tone_measurement.h"

namespace kwibo::testing {
namespace {

std::vector<std::int16_t> ReadSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(low | high << 8);
  }
  return samples;
}

// JSON has no NaN or infinity: a value the fit could not find is null.
void PrintNumber(double value) {
  if (std::isfinite(value)) {
    std::cout << value;
  } else {
    std::cout << "null";
  }
}

void PrintList(const std::vector<double>& values) {
  std::cout << "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) std::cout << ",";
    PrintNumber(values[i]);
  }
  std::cout << "]";
}

int Main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kwibo_web_sound SAMPLES RATE TONES\n";
    return 2;
  }
  const std::vector<std::int16_t> samples = ReadSamples(argv[1]);
  const int rate = std::stoi(argv[2]);
  const int tones = std::stoi(argv[3]);

  std::vector<SoundRun> others;
  std::cout << "{\"sounds\":[";
  bool first = true;
  for (const SoundRun& run : NonSilentRuns(samples)) {
    const double hz = MeanFrequencyHz(std::span(samples).subspan(run.start, run.length), rate);
    const bool beep = hz >= kBeepAtLeastHz;
    if (!beep) others.push_back(run);
    std::cout << (first ? "" : ",") << "{\"start\":" << run.start << ",\"length\":" << run.length
              << ",\"hz\":" << hz << ",\"beep\":" << (beep ? "true" : "false") << "}";
    first = false;
  }
  std::cout << "]";
  const std::vector<std::int16_t> joined = Joined(samples, others);
  if (tones > 0 && !joined.empty()) {
    const ToneFit fit = FitTones(joined, tones, rate);
    std::cout << ",\"joined\":" << joined.size() << ",\"fit\":{\"hz\":";
    PrintList(fit.frequency_hz);
    std::cout << ",\"seen\":";
    PrintList(fit.seen_samples);
    std::cout << ",\"worstMiss\":";
    PrintNumber(fit.worst_miss_samples);
    std::cout << "}";
  }
  std::cout << "}\n";
  return 0;
}

}  // namespace
}  // namespace kwibo::testing

int main(int argc, char** argv) {
  return kwibo::testing::Main(argc, argv);
}
