// In a window larger than the picture, black bars lie beside it. A click in
// them must do nothing: positions there would clamp to the picture's edge,
// where DOBBELLEN and STOPPEN reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/screen.h"
#include "support/window/kwibo_session.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

class LetterboxClicksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionSetup setup;
    setup.arguments = {"--scaling=integer"};
    setup.scaling = ScalingMode::kInteger;
    ASSERT_TRUE(session_.Start(KWIBO_BINARY, setup));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    // Wholly on the 1024x768 display (for screenshots), at scale 1: bars of
    // 180 pixels left and right of the picture, 110 above and below.
    ASSERT_TRUE(session_.x().Xdotool({"windowmove", Id(), "0", "0"}));
    ASSERT_TRUE(session_.Resize(1000, 700));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu, letterboxed"));
  }

  std::string Id() const { return std::to_string(session_.window()); }

  // Window points in the bars at the height of a screen row: left, right,
  // and far right, near the window's edge.
  std::vector<Point> BesideRow(int y) const {
    const int row = session_.WindowPointOf({0, y}).y;
    const int right = session_.viewport().x2 + 1;
    return {{session_.viewport().x1 / 2, row}, {right + 1, row}, {right + 170, row}};
  }

  // Presses the left button at one window point and releases it at another,
  // all in one xdotool call.
  void PressAndRelease(const std::vector<std::pair<Point, Point>>& strokes) {
    std::vector<std::string> commands;
    for (const auto& [down, up] : strokes) {
      for (const std::string& word :
           {std::string("mousemove"), std::string("--window"), Id(), std::to_string(down.x),
            std::to_string(down.y), std::string("mousedown"), std::string("1"),
            std::string("mousemove"), std::string("--window"), Id(), std::to_string(up.x),
            std::to_string(up.y), std::string("mouseup"), std::string("1")}) {
        commands.push_back(word);
      }
    }
    ASSERT_TRUE(session_.x().Xdotool(commands));
  }

  void ClickBesideRows(const std::vector<int>& rows) {
    std::vector<std::pair<Point, Point>> strokes;
    for (const int y : rows) {
      for (const Point at : BesideRow(y)) strokes.emplace_back(at, at);
    }
    PressAndRelease(strokes);
  }

  // Whether the strokes so far did nothing: once the program has taken them,
  // the window still shows the screen the replay has (a click they made
  // would have begun its throw, and the window would show its dice), and
  // nothing sounded.
  ::testing::AssertionResult StrokesChangedNothing(const std::string& what) {
    const ::testing::AssertionResult shown = session_.ShowsAsReplayedOnceInputIsTaken(what);
    if (!shown) return shown;
    if (session_.audio().SoundingSamples() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the dice were thrown";
  }

  KwiboSession session_;
};

TEST_F(LetterboxClicksTest, ClicksInTheBarsAtEveryButtonsHeightDoNothing) {
  ClickBesideRows({click::kSpelen.y, click::kHelp.y, click::kInfo.y, click::kEinde.y});
  // Had any of them acted, SPELEN would land on another screen than the game.
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));

  ClickBesideRows({click::kDobbellen.y, click::kStoppen.y});
  const Point dobbellen = session_.WindowPointOf(click::kDobbellen);
  const Point bar = BesideRow(click::kDobbellen.y)[1];
  // Pressed in the bar and released on DOBBELLEN: no click either.
  PressAndRelease({{bar, dobbellen}});
  ASSERT_TRUE(StrokesChangedNothing("the game, after the strokes"));
  // The one throw: a throw or a stop before it shows other dice or another
  // screen. Its sound reaches the file as the device plays it, at its own pace.
  ASSERT_TRUE(session_.Play("the first throw", click::kDobbellen));
  ASSERT_TRUE(session_.WaitForSounding(kThrowSamples * 98 / 100));
  EXPECT_LT(session_.audio().SoundingSamples(), kThrowSamples * 102 / 100)
      << "more than one throw sounded";
}

TEST_F(LetterboxClicksTest, APressOnAButtonReleasedInTheBarsIsNoClick) {
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  const Point dobbellen = session_.WindowPointOf(click::kDobbellen);
  PressAndRelease({{dobbellen, BesideRow(click::kDobbellen.y)[2]}});
  ASSERT_TRUE(StrokesChangedNothing("the game, after the stroke"));
  // The press is still pending: the next release over the screen completes
  // it there, and STOPPEN leaves for the menu.
  ASSERT_TRUE(session_.Play("the main menu", click::kStoppen));
  EXPECT_EQ(session_.audio().SoundingSamples(), 0);
}

}  // namespace
}  // namespace kwibo::testing
