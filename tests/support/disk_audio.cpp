/*
 * Captures the sound a program plays through SDL's disk driver and measures the tones in it. The
 * environment entries must reach the program before it opens its audio device; after that the
 * samples can be read again and again while the file grows. The samples are cut into runs between
 * silences, joined where needed, and reduced to the places where the wave changes sign. All
 * frequencies are worked out from those places alone, either as one mean or as a fit with one
 * frequency per tone.
 */
#include "support/disk_audio.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace kwibo::testing {
namespace {

namespace fs = std::filesystem;

// The normal equations of a least-squares problem, solved by elimination.
class LeastSquares {
 public:
  explicit LeastSquares(std::size_t unknowns)
      : size_(unknowns), matrix_(unknowns * unknowns, 0.0), right_(unknowns, 0.0) {}

  // Adds the equation's products to the sums straight away, so the equations themselves need not
  // be kept. The coefficients must hold at least size_ values.
  void AddEquation(const std::vector<double>& coefficients, double value) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (coefficients[i] == 0.0) continue;
      for (std::size_t j = 0; j < size_; ++j)
        matrix_[i * size_ + j] += coefficients[i] * coefficients[j];
      right_[i] += coefficients[i] * value;
    }
  }

  // The solution; NaNs when the equations do not determine it.
  std::vector<double> Solve() const {
    // Works on copies, so more equations can be added after a solution was taken.
    std::vector<double> a = matrix_, b = right_;
    const std::size_t n = size_;
    for (std::size_t column = 0; column < n; ++column) {
      std::size_t pivot = column;
      // The largest value in the column becomes the pivot, which keeps the rounding errors of the
      // division small.
      for (std::size_t row = column + 1; row < n; ++row) {
        if (std::abs(a[row * n + column]) > std::abs(a[pivot * n + column])) pivot = row;
      }
      // No usable pivot means that an unknown is not fixed by the equations, for example the
      // frequency of a last tone in which the sign never changes: its coefficients are all zero.
      if (std::abs(a[pivot * n + column]) < 1e-12) {
        return std::vector<double>(n, std::numeric_limits<double>::quiet_NaN());
      }
      for (std::size_t j = 0; j < n; ++j) std::swap(a[column * n + j], a[pivot * n + j]);
      std::swap(b[column], b[pivot]);
      for (std::size_t row = column + 1; row < n; ++row) {
        const double factor = a[row * n + column] / a[column * n + column];
        for (std::size_t j = column; j < n; ++j) a[row * n + j] -= factor * a[column * n + j];
        b[row] -= factor * b[column];
      }
    }
    std::vector<double> x(n, 0.0);
    // Back substitution from the last row up, as each row needs the unknowns after it. The test
    // comes before the decrement, so the unsigned counter stops at row 0.
    for (std::size_t row = n; row-- > 0;) {
      double sum = b[row];
      for (std::size_t j = row + 1; j < n; ++j) sum -= a[row * n + j] * x[j];
      x[row] = sum / a[row * n + row];
    }
    return x;
  }

 private:
  std::size_t size_;
  std::vector<double> matrix_;  // row after row
  std::vector<double> right_;
};

// The length that two intervals share, 0 when they lie apart.
double Overlap(double from, double to, double start, double end) {
  return std::max(0.0, std::min(to, end) - std::max(from, start));
}

}  // namespace

DiskAudioFile::DiskAudioFile() {
  std::string name = (fs::temp_directory_path() / "kwibo-audio-XXXXXX").string();
  // mkstemp creates the file and writes the chosen name over the X's in place, so path_ can be set
  // only afterwards.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  ::close(fd);
  path_ = name;
}

DiskAudioFile::~DiskAudioFile() {
  std::error_code ignored;
  // With an error code the removal does not throw on a file system error, which a destructor must
  // not let out.
  fs::remove(path_, ignored);
}

std::vector<std::string> DiskAudioFile::Environment() const {
  return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path_.string()};
}

// The reference stays valid, but a later call may move the samples, so spans and iterators taken
// from it must be made anew.
const std::vector<std::int16_t>& DiskAudioFile::Samples() {
  std::ifstream in(path_, std::ios::binary);
  // Skips what earlier calls have read. With 7 new bytes, 3 samples are taken and the seventh byte
  // is read again next time.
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

std::vector<SoundRun> NonSilentRuns(std::span<const std::int16_t> samples) {
  std::vector<SoundRun> runs;
  // The samples 0, 5, 5, 0, 7 give the runs {1, 2} and {4, 1}. A single zero is enough to end a
  // run, and a run may reach the end of the samples.
  for (std::size_t i = 0; i < samples.size();) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < samples.size() && samples[i] != 0) ++i;
    runs.push_back({start, i - start});
  }
  return runs;
}

std::vector<std::int16_t> Joined(std::span<const std::int16_t> samples,
                                 std::span<const SoundRun> runs) {
  std::vector<std::int16_t> joined;
  for (const SoundRun& run : runs) {
    // The runs must come from these same samples; their bounds are not checked here.
    const auto from = samples.begin() + static_cast<std::ptrdiff_t>(run.start);
    joined.insert(joined.end(), from, from + static_cast<std::ptrdiff_t>(run.length));
  }
  return joined;
}

std::vector<double> SignChanges(std::span<const std::int16_t> sound) {
  std::vector<double> changes;
  for (std::size_t i = 1; i < sound.size(); ++i) {
    // Zero counts as not positive. For 5, 5, -5 the change is found at i = 2 and placed at 1.5.
    if ((sound[i] > 0) != (sound[i - 1] > 0)) changes.push_back(double(i) - 0.5);
  }
  return changes;
}

double MeanFrequencyHz(std::span<const std::int16_t> sound, int sample_rate_hz) {
  const std::vector<double> changes = SignChanges(sound);
  // A single change bounds no half period, so there is no frequency to give.
  if (changes.size() < 2) return 0.0;
  const double half_periods = double(changes.size() - 1);
  // Changes at 0.5, 24.5 and 48.5 enclose two half periods, one period in 48 samples: 1000 Hz at a
  // rate of 48000.
  return half_periods / 2.0 / ((changes.back() - changes.front()) / sample_rate_hz);
}

// Needs a tone_count of at least 1, as it divides by it and takes the last tone's index from it.
ToneFit FitTones(std::span<const std::int16_t> sound, int tone_count, int sample_rate_hz) {
  const std::vector<double> changes = SignChanges(sound);
  const auto tones = static_cast<std::size_t>(tone_count);
  // Kept as a fraction: a tone of 1/182 s at 48000 Hz is about 263.7 samples, and rounding would
  // shift the later tones further and further.
  const double tone_length = double(sound.size()) / tone_count;
  const auto tone_start = [&](std::size_t tone) { return double(tone) * tone_length; };

  // Unknowns: the tones' frequencies (Hz), then the phase at the start (periods).
  // At the m-th change of sign the phase has come m half periods on.
  const auto coefficients_at = [&](double t) {
    std::vector<double> row(tones + 1, 0.0);
    for (std::size_t tone = 0; tone < tones; ++tone) {
      // The seconds of this tone that have passed by time t. With tones of 100 samples and t =
      // 150, the first counts 100 samples, the second 50 and the later ones none; times the
      // frequencies, that adds up to the periods passed.
      row[tone] = Overlap(0.0, t, tone_start(tone), tone_start(tone + 1)) / sample_rate_hz;
    }
    row[tones] = 1.0;
    return row;
  };
  // The first change is given phase 0, so the last unknown is the phase at the first sample as
  // measured from there.
  LeastSquares fit(tones + 1);
  for (std::size_t m = 0; m < changes.size(); ++m)
    fit.AddEquation(coefficients_at(changes[m]), 0.5 * double(m));
  const std::vector<double> solution = fit.Solve();

  ToneFit result;
  // The last unknown is the starting phase, not a frequency, and is left out.
  result.frequency_hz.assign(solution.begin(), solution.end() - 1);
  for (std::size_t tone = 0; tone < tones; ++tone) {
    result.seen_samples.push_back(
        changes.empty()
            ? 0.0
            : Overlap(changes.front(), changes.back(), tone_start(tone), tone_start(tone + 1)));
  }
  // Too few changes or an undetermined solution gives an infinite miss, so that no limit on the
  // miss can accept it. The seen lengths are filled in by then.
  if (changes.size() < tones + 1 || std::isnan(solution.front())) {
    result.worst_miss_samples = std::numeric_limits<double>::infinity();
    return result;
  }
  for (std::size_t m = 0; m < changes.size(); ++m) {
    const std::vector<double> row = coefficients_at(changes[m]);
    double phase = 0.0;
    for (std::size_t i = 0; i <= tones; ++i) phase += row[i] * solution[i];
    const std::size_t tone =
        std::min(tones - 1, static_cast<std::size_t>(changes[m] / tone_length));
    // The phase error in periods, divided by the frequency, is a time, and times the rate a number
    // of samples: 0.01 periods at 480 Hz is 1 sample.
    const double miss =
        std::abs(phase - 0.5 * double(m)) * sample_rate_hz / std::abs(result.frequency_hz[tone]);
    result.worst_miss_samples = std::max(result.worst_miss_samples, miss);
  }
  return result;
}

std::string WithoutDiskAudioNotice(const std::string& error) {
  std::string rest;
  std::size_t start = 0;
  while (start < error.size()) {
    // Without a final newline find returns npos, which the minimum turns into the end of the text.
    const std::size_t end = std::min(error.find('\n', start), error.size());
    // The line keeps its newline, so the lines that remain are passed on unchanged.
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
