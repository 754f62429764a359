// The end-of-game dialog puts the pointer over its middle and holds it inside
// the dialog, wherever the window goes meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "platform/window/window_scale.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

class DialogPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.Start(KWIBO_BINARY));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    ASSERT_TRUE(session_.Play("the game", click::kSpelen));
    // Thirteen turns of one throw each, every row in sheet order.
    for (int row = 1; row <= 13; ++row) {
      const std::string turn = "turn " + std::to_string(row);
      ASSERT_TRUE(session_.Play(turn + "'s throw", click::kDobbellen));
      ASSERT_TRUE(session_.Play(turn + "'s score", RowPoint(row)));
    }
  }

  std::string Id() const { return std::to_string(session_.window()); }

  // The screen pixel under the pointer.
  Point PointerPixel() {
    const auto [x, y] = session_.x().PointerInWindow(session_.window());
    return ScreenPixelAt(session_.viewport(), x, y);
  }

  // Waits until the pointer is over the screen pixel.
  ::testing::AssertionResult PointerReaches(Point at) {
    Point now{};
    for (const auto deadline = std::chrono::steady_clock::now() + KwiboSession::kTimeout;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
      now = PointerPixel();
      if (now.x == at.x && now.y == at.y) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the pointer is over " << now.x << "," << now.y << ", not " << at.x << "," << at.y;
  }

  KwiboSession session_;
};

TEST_F(DialogPointerTest, ThePointerIsPutOverTheDialogsMiddle) {
  EXPECT_TRUE(PointerReaches({320, 220}));
}

TEST_F(DialogPointerTest, AfterAMoveOfTheWindowThePointerStillReachesNee) {
  ASSERT_TRUE(PointerReaches({320, 220}));
  const auto [x, y] = session_.x().WindowPosition(session_.window());
  ASSERT_TRUE(
      session_.x().Xdotool({"windowmove", Id(), std::to_string(x + 150), std::to_string(y + 100)}));
  for (const auto deadline = std::chrono::steady_clock::now() + KwiboSession::kTimeout;
       session_.x().WindowPosition(session_.window()) != std::pair(x + 150, y + 100);
       std::this_thread::sleep_for(20ms)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window did not move";
  }
  // Once the program has seen the move, the pointer is back over the middle.
  ASSERT_TRUE(PointerReaches({320, 220}));
  // Moved as a hand moves it, in small steps, from the middle to NEE.
  ASSERT_TRUE(session_.x().Xdotool(
      {"mousemove_relative", "--sync", "25", "17", "mousemove_relative", "--sync", "25", "18"}));
  EXPECT_TRUE(PointerReaches(click::kNee));
  ASSERT_TRUE(session_.x().Xdotool({"click", "1"}));
  session_.Clicked(click::kNee);
  EXPECT_TRUE(session_.ShowsAsReplayed("the main menu"));
}

}  // namespace
}  // namespace kwibo::testing
