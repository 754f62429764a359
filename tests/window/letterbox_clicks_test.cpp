// In a window larger than the picture, black bars lie beside it. A click in
// them must do nothing: positions there would clamp to the picture's edge,
// where DOBBELLEN and STOPPEN reach.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc/screen.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

// A throw is 25 tones of 0.1 clock tick.
constexpr long kThrowSamples = static_cast<long>(25 * 0.1 / 18.2 * kDiskAudioSampleRateHz);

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

  // A throw would have sounded by now: whatever it is, clicks made while the
  // dice roll are not seen, so a later click must wait for it to be over.
  ::testing::AssertionResult NothingSounded() {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const long sounding = session_.audio().SoundingSamples();
    if (sounding == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sounding << " samples sounded: the dice were thrown";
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
  EXPECT_TRUE(NothingSounded());
  // The one throw: a throw or a stop before it shows other dice or another screen.
  ASSERT_TRUE(session_.Play("the first throw", click::kDobbellen));
  const long sounding = session_.audio().SoundingSamples();
  EXPECT_GT(sounding, kThrowSamples * 9 / 10);
  EXPECT_LT(sounding, kThrowSamples * 11 / 10) << "more than one throw sounded";
}

TEST_F(LetterboxClicksTest, APressOnAButtonReleasedInTheBarsIsNoClick) {
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  const Point dobbellen = session_.WindowPointOf(click::kDobbellen);
  PressAndRelease({{dobbellen, BesideRow(click::kDobbellen.y)[2]}});
  EXPECT_TRUE(NothingSounded());
  // The press is still pending: the next release over the screen completes
  // it there, and STOPPEN leaves for the menu.
  ASSERT_TRUE(session_.Play("the main menu", click::kStoppen));
  EXPECT_EQ(session_.audio().SoundingSamples(), 0);
}

}  // namespace
}  // namespace kwibo::testing
