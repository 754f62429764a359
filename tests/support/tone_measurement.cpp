/*
 * Measures tones in 16-bit samples from the places where the wave changes sign. NonSilentRuns and
 * Joined cut out the silence, SignChanges finds the crossings, and MeanFrequencyHz and FitTones
 * turn their positions into frequencies. FitTones gives LeastSquares one equation per crossing,
 * solves for the periods in each tone and the starting phase, then goes through the crossings
 * again to measure how far the fit misses them.
 */
#include "support/tone_measurement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kwibo::testing {
namespace {

// The normal equations of a least-squares problem, solved by elimination.
class LeastSquares {
 public:
  explicit LeastSquares(std::size_t unknowns)
      : size_(unknowns), matrix_(unknowns * unknowns, 0.0), right_(unknowns, 0.0) {}

  // Adds the equation's products to running sums, so the matrix keeps its size however many
  // equations come in. `coefficients` needs at least size_ entries.
  void AddEquation(const std::vector<double>& coefficients, double value) {
    for (std::size_t i = 0; i < size_; ++i) {
      for (std::size_t j = 0; j < size_; ++j) At(i, j) += coefficients[i] * coefficients[j];
      right_[i] += coefficients[i] * value;
    }
  }

  // The solution; empty when the equations do not determine it.
  std::vector<double> Solve() {
    // Elimination overwrites matrix_ and right_, so the sums are spent after one call.
    const std::size_t n = size_;
    for (std::size_t column = 0; column < n; ++column) {
      std::size_t pivot = column;
      for (std::size_t row = column + 1; row < n; ++row) {
        // The largest remaining entry becomes the pivot, which limits rounding error in the
        // divisions below.
        if (std::abs(At(row, column)) > std::abs(At(pivot, column))) pivot = row;
      }
      // The coefficients are fractions of a tone or of a period: a pivot this
      // small means an unknown no equation reaches.
      if (std::abs(At(pivot, column)) < 1e-9) return {};
      for (std::size_t j = 0; j < n; ++j) std::swap(At(column, j), At(pivot, j));
      std::swap(right_[column], right_[pivot]);
      for (std::size_t row = column + 1; row < n; ++row) {
        const double factor = At(row, column) / At(column, column);
        for (std::size_t j = column; j < n; ++j) At(row, j) -= factor * At(column, j);
        right_[row] -= factor * right_[column];
      }
    }
    std::vector<double> x(n, 0.0);
    // The test comes before the decrement, so the unsigned index ends after row 0 instead of
    // wrapping.
    for (std::size_t row = n; row-- > 0;) {
      double sum = right_[row];
      for (std::size_t j = row + 1; j < n; ++j) sum -= At(row, j) * x[j];
      x[row] = sum / At(row, row);
    }
    return x;
  }

 private:
  double& At(std::size_t row, std::size_t column) { return matrix_[row * size_ + column]; }

  std::size_t size_;
  std::vector<double> matrix_;  // row after row
  std::vector<double> right_;
};

// The length two intervals share, 0 when they lie apart: 0 to 15 against 10 to 20 gives 5.
double Overlap(double from, double to, double start, double end) {
  return std::max(0.0, std::min(to, end) - std::max(from, start));
}

}  // namespace

std::vector<SoundRun> NonSilentRuns(std::span<const std::int16_t> samples) {
  std::vector<SoundRun> runs;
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
    const std::span<const std::int16_t> sound = samples.subspan(run.start, run.length);
    joined.insert(joined.end(), sound.begin(), sound.end());
  }
  return joined;
}

std::vector<double> SignChanges(std::span<const std::int16_t> sound) {
  std::vector<double> changes;
  for (std::size_t i = 1; i < sound.size(); ++i) {
    // A zero sample counts with the negative ones. For 5, 5, -5 the change is found at i = 2 and
    // stored as 1.5.
    if ((sound[i] > 0) != (sound[i - 1] > 0)) changes.push_back(double(i) - 0.5);
  }
  return changes;
}

double MeanFrequencyHz(std::span<const std::int16_t> sound, int sample_rate_hz) {
  const std::vector<double> changes = SignChanges(sound);
  if (changes.size() < 2) return 0.0;
  // Two neighbouring changes bound half a period. Changes at 9.5, 19.5 and 29.5 make one period in
  // 20 samples, which is 400 Hz at 8000 samples a second.
  const double periods = double(changes.size() - 1) / 2.0;
  return periods * sample_rate_hz / (changes.back() - changes.front());
}

ToneFit FitTones(std::span<const std::int16_t> sound, int tone_count, int sample_rate_hz) {
  const std::vector<double> changes = SignChanges(sound);
  const auto tones = static_cast<std::size_t>(tone_count);
  const double tone_length = double(sound.size()) / tone_count;
  const auto tone_start = [&](std::size_t tone) { return double(tone) * tone_length; };

  // Unknowns: the periods each tone holds, then the phase at the start (in
  // periods). By the m-th change of sign the phase has come m half periods on.
  const auto coefficients_at = [&](double t) {
    // A tone already passed gets 1, a later one 0 and the current one its elapsed share. With two
    // tones of 10 samples, t = 15 gives 1 and 0.5, then 1 for the starting phase.
    std::vector<double> row(tones + 1, 0.0);
    for (std::size_t tone = 0; tone < tones; ++tone) {
      row[tone] = Overlap(0.0, t, tone_start(tone), tone_start(tone + 1)) / tone_length;
    }
    row[tones] = 1.0;
    return row;
  };
  LeastSquares equations(tones + 1);
  for (std::size_t m = 0; m < changes.size(); ++m) {
    equations.AddEquation(coefficients_at(changes[m]), 0.5 * double(m));
  }
  const std::vector<double> periods = equations.Solve();

  ToneFit fit;
  // These values stand when the fit fails: no finite tolerance accepts a NaN frequency or an
  // infinite miss.
  fit.frequency_hz.assign(tones, std::numeric_limits<double>::quiet_NaN());
  fit.seen_samples.assign(tones, 0.0);
  fit.worst_miss_samples = std::numeric_limits<double>::infinity();
  // A sound without sign changes leaves the matrix all zero and returns here, so changes.front()
  // below has an element to read.
  if (periods.empty()) return fit;
  for (std::size_t tone = 0; tone < tones; ++tone) {
    fit.frequency_hz[tone] = periods[tone] * sample_rate_hz / tone_length;
    fit.seen_samples[tone] =
        Overlap(changes.front(), changes.back(), tone_start(tone), tone_start(tone + 1));
  }
  fit.worst_miss_samples = 0.0;
  for (std::size_t m = 0; m < changes.size(); ++m) {
    const std::vector<double> row = coefficients_at(changes[m]);
    double phase = 0.0;
    for (std::size_t i = 0; i <= tones; ++i) phase += row[i] * periods[i];
    // The clamp keeps rounding in the division from giving an index past the last tone.
    const std::size_t tone =
        std::min(tones - 1, static_cast<std::size_t>(changes[m] / tone_length));
    // Turns a phase error in periods into samples: 0.01 of a period at 80 samples per period is a
    // miss of 0.8.
    const double samples_per_period = sample_rate_hz / fit.frequency_hz[tone];
    fit.worst_miss_samples =
        std::max(fit.worst_miss_samples, std::abs(phase - 0.5 * double(m)) * samples_per_period);
  }
  return fit;
}

}  // namespace kwibo::testing
