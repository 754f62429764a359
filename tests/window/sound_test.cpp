// The speaker heard for real: the program in a real window plays into SDL's
// disk audio driver, and the test measures what the written samples sound
// like, the way one would listen: which pitches, how long, in what order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>
#include <vector>

#include "platform/contract/machine.h"
#include "platform/pc/console_bell.h"
#include "platform/sdl/speaker.h"
#include "support/throw_tones.h"
#include "support/tone_measurement.h"
#include "support/window/disk_audio.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

static_assert(SdlSpeaker::kSampleRateHz == kDiskAudioSampleRateHz);
constexpr int kRate = kDiskAudioSampleRateHz;

constexpr double kToneSamples = kRate * kThrowToneTicks / kTicksPerSecond;
// Neighbouring dice are 10 Hz apart.
constexpr double kToneToleranceHz = 3.0;
// A tone is measured where the fit sees this much of it, at least.
constexpr double kSeenEnoughSamples = 100.0;

constexpr double kBeepSamples = kRate * kBeepSeconds;

// A tone lasts a fraction of a sample more than a whole number of samples;
// the speaker carries the fractions over, so runs of tones come out right to
// within a sample.
constexpr double kLengthToleranceSamples = 2.0;

std::span<const std::int16_t> SoundOf(const std::vector<std::int16_t>& samples, SoundRun run) {
  return {samples.data() + run.start, run.length};
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.Start(KWIBO_BINARY)); }

  KwiboSession session_;
};

TEST_F(SoundTest, AThrowSoundsTwentyFiveTonesDieByDieAndTheHelpViewerBeepsAtEitherEnd) {
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session_.Play("help page 1", click::kHelp));
  ASSERT_TRUE(session_.Play("help page 1, beeping", click::kPreviousPage));
  ASSERT_TRUE(session_.Play("help page 2", click::kNextPage));
  ASSERT_TRUE(session_.Play("help page 3", click::kNextPage));
  ASSERT_TRUE(session_.Play("help page 4", click::kNextPage));
  ASSERT_TRUE(session_.Play("help page 4, beeping", click::kNextPage));
  ASSERT_TRUE(session_.Play("the main menu", click::kMenu));
  ASSERT_TRUE(session_.Play("a new game", click::kSpelen));
  ASSERT_TRUE(session_.Play("the throw", click::kDobbellen));
  // The device writes the sound at its own pace, and what it has not yet
  // written when the program ends is lost: the beeps and the throw first.
  ASSERT_TRUE(session_.WaitForSounding(
      static_cast<long>(2 * kBeepSamples + kThrowTones * kToneSamples - kLengthToleranceSamples)));
  ASSERT_TRUE(session_.Play("the main menu after the game", click::kStoppen));
  ASSERT_TRUE(session_.Click(click::kEinde));
  ASSERT_EQ(session_.program().WaitForExit(KwiboSession::kTimeout), 0);

  const std::vector<std::int16_t>& samples = session_.audio().Samples();
  std::vector<SoundRun> beeps, throw_runs;
  for (const SoundRun& run : NonSilentRuns(samples)) {
    const bool beep = MeanFrequencyHz(SoundOf(samples, run), kRate) >= kBeepAtLeastHz;
    (beep ? beeps : throw_runs).push_back(run);
  }

  // Two beeps, each one 1/8 s at the bell's pitch, before the throw.
  ASSERT_EQ(beeps.size(), 2u);
  ASSERT_FALSE(throw_runs.empty()) << "the throw was not heard";
  for (const SoundRun& beep : beeps) {
    EXPECT_LT(beep.start, throw_runs.front().start);
    EXPECT_NEAR(double(beep.length), kBeepSamples, kLengthToleranceSamples);
    EXPECT_NEAR(MeanFrequencyHz(SoundOf(samples, beep), kRate), kBeepFrequencyHz,
                kBeepFrequencyHz / 100);
  }

  // The throw: whole tones of 1/182 s (a pause the speaker made to catch up
  // can only come between two tones), 25 of them.
  int tones = 0;
  for (const SoundRun& run : throw_runs) {
    const double in_tones = double(run.length) / kToneSamples;
    const int whole = static_cast<int>(std::lround(in_tones));
    EXPECT_GE(whole, 1);
    EXPECT_NEAR(double(run.length), whole * kToneSamples, kLengthToleranceSamples)
        << "a sound of " << run.length << " samples is no whole number of tones";
    tones += whole;
  }
  ASSERT_EQ(tones, kThrowTones);
  const std::vector<std::int16_t> throw_sound = Joined(samples, throw_runs);
  EXPECT_NEAR(double(throw_sound.size()), kThrowTones * kToneSamples, kLengthToleranceSamples);

  // Their pitches, in order. The first and the last tone may be seen only in
  // part, where the sound starts or stops between two changes of sign.
  const ToneFit fit = FitTones(throw_sound, kThrowTones, kRate);
  EXPECT_LT(fit.worst_miss_samples, 1.0) << "25 tones of one length do not explain the sound";
  int measured = 0;
  std::string heard, off;
  for (int tone = 0; tone < kThrowTones; ++tone) {
    const auto index = static_cast<std::size_t>(tone);
    std::ostringstream pitch;
    pitch << " " << std::fixed << std::setprecision(1) << fit.frequency_hz[index];
    heard += pitch.str();
    if (fit.seen_samples[index] < kSeenEnoughSamples) {
      heard += "(part)";
      continue;
    }
    ++measured;
    if (std::abs(fit.frequency_hz[index] - ThrowToneHz(tone)) > kToneToleranceHz) {
      off += " tone " + std::to_string(tone + 1) + " at" + pitch.str() + " Hz;";
    }
  }
  EXPECT_GE(measured, kThrowTones - 2) << "tones heard at (Hz):" << heard;
  EXPECT_EQ(off, "") << "tones heard at (Hz):" << heard;
  std::cout << "Heard a throw of " << throw_sound.size() << " samples in " << throw_runs.size()
            << " run(s), tones at (Hz):" << heard << "; beeps of " << beeps[0].length << " and "
            << beeps[1].length << " samples at "
            << MeanFrequencyHz(SoundOf(samples, beeps[0]), kRate) << " Hz\n";
}

}  // namespace
}  // namespace kwibo::testing
