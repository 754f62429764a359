/*
 * Checks the sample stream of a square wave generator: its pitch and levels, its total length over
 * many short tones, its phase across calls, and its silence. Calls append to a vector the test
 * owns, while the wave object carries its position from one call to the next.
 */
#include "platform/pc/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/contract/machine.h"
#include "support/throw_tones.h"

namespace kwibo {
namespace {

constexpr int kRate = 48000;
constexpr std::int16_t kAmplitude = 8192;

int SignChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as positive here; starting at index 1 makes an empty vector give 0.
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
  }
  return changes;
}

TEST(SquareWave, SoundsAtItsFrequencyBetweenPlusAndMinusTheAmplitude) {
  for (double frequency : {110.0, 150.0, 440.0, 896.0}) {
    SquareWave wave(kRate, kAmplitude);
    std::vector<std::int16_t> samples;
    wave.Append(frequency, 1.0, samples);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kRate));
    // The sign flips twice a period, so one second at 110 Hz gives about 220 changes; the ends may
    // cost one.
    EXPECT_NEAR(SignChanges(samples), 2 * frequency, 1) << frequency;
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                            [](std::int16_t s) { return s == kAmplitude || s == -kAmplitude; }));
  }
}

TEST(SquareWave, AStringOfShortTonesLastsAsLongAsTheirDurationsAddUp) {
  // A throw: 25 tones of a tenth of a tick.
  SquareWave wave(kRate, kAmplitude);
  std::vector<std::int16_t> samples;
  for (int tone = 0; tone < testing::kThrowTones; ++tone) {
    const std::size_t before = samples.size();
    wave.Append(testing::ThrowToneHz(tone), testing::kThrowToneTicks / kTicksPerSecond, samples);
    const std::size_t length = samples.size() - before;
    // A tone is not a whole number of samples, so the fraction must carry over: 25 tones of 263
    // would make 6575, of 264 already 6600.
    EXPECT_TRUE(length == 263 || length == 264) << length;
  }
  EXPECT_NEAR(static_cast<double>(samples.size()), testing::kThrowSeconds * kRate, 1.0);
}

TEST(SquareWave, ThePhaseRunsOnFromToneToTone) {
  SquareWave pieces(kRate, kAmplitude);
  SquareWave whole(kRate, kAmplitude);
  std::vector<std::int16_t> from_pieces, from_whole;
  // Each piece is 240 samples, but half a period at 110 Hz is about 218, so a phase restarted per
  // call would show.
  for (int i = 0; i < 10; ++i) pieces.Append(110.0, 0.005, from_pieces);
  whole.Append(110.0, 0.05, from_whole);
  EXPECT_EQ(from_pieces, from_whole);
}

TEST(SquareWave, SilenceAndNoFrequencyAreZeros) {
  SquareWave wave(kRate, kAmplitude);
  std::vector<std::int16_t> samples;
  wave.AppendSilence(0.01, samples);
  wave.Append(0.0, 0.01, samples);
  wave.Append(440.0, 0.0, samples);
  wave.Append(440.0, -1.0, samples);
  // 480 samples come from each of the first two calls; zero and negative durations add none.
  EXPECT_EQ(samples, std::vector<std::int16_t>(960, 0));
}

}  // namespace
}  // namespace kwibo
