// The signals a terminal and a session send a game that goes on: Ctrl-Z
// (SIGTSTP) and `fg` (SIGCONT), SIGSTOP, SIGTTIN and SIGTTOU (a background
// job touching the terminal), and SIGWINCH (the terminal resized), each at a
// wait for a click and in the middle of a throw's tones. Stopped, the program
// stops; continued, it plays on from where it was, handles a click made while
// it was stopped, sounds each tone once and in full, and waits without using
// the processor.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

enum class Moment { kWait, kMidThrow };

struct Case {
  int signal;
  Moment moment;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(sigabbrev_np(info.param.signal)) +
         (info.param.moment == Moment::kWait ? "_AtAWait" : "_MidThrow");
}

bool Stops(int signal) {
  return signal != SIGWINCH;
}

class TerminalSignalsTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // As a shell starts a job, so that the stop signals stop it whoever
    // runs the test.
    SessionSetup setup;
    setup.job_of_its_own = true;
    ASSERT_TRUE(session_.Start(KWIBO_BINARY, setup));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  }

  // Waits until the program is stopped, or says it is not.
  ::testing::AssertionResult BecomesStopped() {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
      if (session_.program().stopped()) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the program did not stop";
  }

  KwiboSession session_;
};

TEST_P(TerminalSignalsTest, ThePlayGoesOnAfterwardsAsIfNothingHappened) {
  const auto [signal, moment] = GetParam();
  session_.Clicked(click::kDobbellen);
  if (moment == Moment::kMidThrow) {
    ASSERT_TRUE(session_.Click(click::kDobbellen));
    ASSERT_TRUE(session_.WaitForSounding(1)) << "the throw did not sound";
  }
  session_.program().Signal(signal);
  if (Stops(signal)) {
    ASSERT_TRUE(BecomesStopped());
    // A click while the program is stopped waits for it in the X server.
    if (moment == Moment::kWait) {
      ASSERT_TRUE(session_.Click(click::kDobbellen));
    }
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(session_.program().stopped()) << "the program went on by itself";
    session_.program().Signal(SIGCONT);
  } else if (moment == Moment::kWait) {
    ASSERT_TRUE(session_.Click(click::kDobbellen));
  }

  ASSERT_TRUE(session_.ShowsAsReplayed("the throw"));
  // Every tone of the throw sounded once and in full: none replayed, none cut.
  EXPECT_TRUE(SoundsAsThrows(session_.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), 1));

  // Waiting again, the program sleeps.
  const double before = session_.program().cpu_seconds();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(session_.program().cpu_seconds() - before, 0.1) << "seconds of CPU in 1 s of waiting";

  ASSERT_TRUE(session_.Play("the second throw", click::kDobbellen));
  EXPECT_TRUE(SoundsAsThrows(session_.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), 2));

  session_.x().RequestClose(session_.window());
  ExpectFarewell(session_.program());
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const int signal : {SIGTSTP, SIGSTOP, SIGTTIN, SIGTTOU, SIGWINCH}) {
    for (const Moment moment : {Moment::kWait, Moment::kMidThrow})
      cases.push_back({signal, moment});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignalsTest, ::testing::ValuesIn(EveryCase()), Name);

}  // namespace
}  // namespace kwibo::testing
