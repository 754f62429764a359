// The real program told to stop on every screen and in the middle of a throw,
// in each of the ways a user or a session can: the window's close button (as a
// window manager sends it), SIGINT, SIGTERM, and SIGHUP (the terminal it was
// started from closed, the session ended). Every time it must say goodbye and end
// with status 0, with nothing on standard error (no sanitizer report either).
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

enum class Way { kCloseButton, kSigint, kSigterm, kSighup };
enum class Moment { kMenu, kGame, kHelp, kInfo, kEndDialog, kMidThrow };

struct Case {
  Moment moment;
  Way way;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  static const char* const moments[] = {"Menu", "Game", "Help", "Info", "EndDialog", "MidThrow"};
  static const char* const ways[] = {"CloseButton", "Sigint", "Sigterm", "Sighup"};
  return std::string(moments[static_cast<int>(info.param.moment)]) + "_" +
         ways[static_cast<int>(info.param.way)];
}

class WindowCloseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.Start(KWIBO_BINARY));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  }

  // Thirteen turns of one throw each, every row in sheet order; each step is
  // waited for until the window shows it (clicks made while the dice roll
  // are not seen), the dice as the seeds still possible throw them.
  void PlayToTheEnd() {
    for (int row = 1; row <= 13; ++row) {
      ASSERT_TRUE(session_.Play("throw " + std::to_string(row), click::kDobbellen));
      ASSERT_TRUE(session_.Play("row " + std::to_string(row) + " scored", RowPoint(row)));
    }
  }

  // Clicks "DOBBELLEN" and returns as soon as the first tone sounds, well
  // inside the throw's 137 ms.
  void StartThrow() {
    ASSERT_TRUE(session_.Click(click::kDobbellen));
    ASSERT_TRUE(session_.WaitForSounding(1)) << "the throw did not sound";
  }

  void Stop(Way way) {
    switch (way) {
      case Way::kCloseButton:
        session_.x().RequestClose(session_.window());
        return;
      case Way::kSigint:
        session_.program().Signal(SIGINT);
        return;
      case Way::kSigterm:
        session_.program().Signal(SIGTERM);
        return;
      case Way::kSighup:
        session_.program().Signal(SIGHUP);
        return;
    }
  }

  KwiboSession session_;
};

TEST_P(WindowCloseTest, EndsWithTheFarewellAndStatusZero) {
  const auto [moment, way] = GetParam();
  switch (moment) {
    case Moment::kMenu:
      break;
    case Moment::kGame:
      ASSERT_TRUE(session_.Play("the game", click::kSpelen));
      break;
    case Moment::kHelp:
      ASSERT_TRUE(session_.Play("the help viewer", click::kHelp));
      break;
    case Moment::kInfo:
      ASSERT_TRUE(session_.Play("the info screen", click::kInfo));
      break;
    case Moment::kEndDialog:
      ASSERT_TRUE(session_.Play("the game", click::kSpelen));
      ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
      break;
    case Moment::kMidThrow:
      ASSERT_TRUE(session_.Play("the game", click::kSpelen));
      ASSERT_NO_FATAL_FAILURE(StartThrow());
      break;
  }
  Stop(way);

  ASSERT_NO_FATAL_FAILURE(ExpectFarewell(session_.program()));
  if (moment == Moment::kMidThrow) {
    // The throw was sounding and was cut short: the rest of its tones never played.
    const long sounding = session_.audio().SoundingSamples();
    EXPECT_GT(sounding, 0) << "no tone had started";
    EXPECT_LT(sounding, kThrowSamples * 9 / 10) << "the whole throw was played";
  }
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const Moment moment : {Moment::kMenu, Moment::kGame, Moment::kHelp, Moment::kInfo,
                              Moment::kEndDialog, Moment::kMidThrow}) {
    for (const Way way : {Way::kCloseButton, Way::kSigint, Way::kSigterm, Way::kSighup}) {
      cases.push_back({moment, way});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, WindowCloseTest, ::testing::ValuesIn(EveryCase()), Name);

}  // namespace
}  // namespace kwibo::testing
