// The real program played from start to end in a real window, as a person
// plays it: every screen on the way is compared, pixel for pixel, with the
// screen the in-memory program shows after the same clicks, and every beep
// with the beeps it sounds.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/game_layout.h"
#include "support/dice_reader.h"
#include "support/tour_player.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.Start(KWIBO_BINARY)); }

  // One click and the screen after it. Once a step has failed, the steps
  // after it are skipped.
  void Step(const std::string& what, Point at) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(session_.Play(what, at));
  }

  // Reads the dice off the window, as the player does, and scores the row
  // they suggest.
  void ScoreARow(const std::string& what) {
    if (HasFatalFailure()) return;
    const std::optional<TourClick> scoring = scorer_.ScoreARow(ReadGameDice(session_.shot()), what);
    ASSERT_TRUE(scoring) << "no die to read or no free row before " << what;
    Step(scoring->what, scoring->at);
  }

  KwiboSession session_;
  TourScorer scorer_;
};

TEST_F(EndToEndTest, MenuHelpInfoAGameLeftAndAGamePlayedToTheEndThenEinde) {
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));

  Step("help page 1", click::kHelp);
  Step("help page 1, beeping at its previous page", click::kPreviousPage);
  Step("help page 2", click::kNextPage);
  Step("help page 3", click::kNextPage);
  Step("help page 4", click::kNextPage);
  Step("help page 4, beeping at its next page", click::kNextPage);
  Step("help page 3 again", click::kPreviousPage);
  Step("help page 2 again", click::kPreviousPage);
  Step("help page 1 again", click::kPreviousPage);
  Step("the main menu after the help", click::kMenu);
  Step("the info screen", click::kInfo);
  Step("the main menu after the info screen", {600, 150});

  Step("a new game", click::kSpelen);
  Step("the first throw", click::kDobbellen);
  Step("die 2 held", DieCentre(2));
  Step("dice 2 and 4 held", DieCentre(4));
  Step("the second throw", click::kDobbellen);
  Step("die 2 released", DieCentre(2));
  Step("the third throw", click::kDobbellen);
  ScoreARow("the first turn scored");
  Step("the main menu after STOPPEN", click::kStoppen);

  Step("a second game", click::kSpelen);
  scorer_.NewGame();
  for (int turn = 1; turn <= kRowCount; ++turn) {
    const std::string name = "turn " + std::to_string(turn);
    Step(name + " thrown", click::kDobbellen);
    ScoreARow(turn < kRowCount ? name + " scored" : "the end-of-game dialog");
  }
  Step("the main menu after NEE", click::kNee);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(session_.Click(click::kEinde));
  ExpectFarewell(session_.program());
}

}  // namespace
}  // namespace kwibo::testing
