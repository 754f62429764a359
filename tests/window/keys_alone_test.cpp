// A whole game in the real window under Xvfb played by keys alone: Tab,
// Shift+Tab and the arrow keys take the arrow to a target, Enter and Space
// click there, and the window shows what the in-memory program shows after
// clicks in the targets' middles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/util/target_keys.h"
#include "support/key_route.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

constexpr std::size_t kGameTargets = 20;  // 13 rows, 5 dice, DOBBELLEN, STOPPEN
constexpr std::size_t kThrowTarget = 18;

// The keys of the route by the names xdotool gives them, in one of the two
// sets a player may use.
std::vector<std::string> KeyNames(const std::vector<TargetKey>& keys, bool arrows) {
  std::vector<std::string> names;
  for (const TargetKey key : keys) {
    switch (key) {
      case TargetKey::kNext:
        names.emplace_back(arrows ? "Down" : "Tab");
        break;
      case TargetKey::kPrevious:
        names.emplace_back(arrows ? "Up" : "shift+Tab");
        break;
      case TargetKey::kPress:
        names.emplace_back(arrows ? "space" : "Return");
        break;
    }
  }
  return names;
}

// The band of row 0 to 12 of the sheet that picks it, and its middle.
constexpr Rect RowBand(std::size_t row) {
  const int r = static_cast<int>(row) + 1;
  return r <= 6 ? Rect{10, 18 * r + 54, 340, 18 * r + 69}
                : Rect{10, 18 * r + 125, 340, 18 * r + 141};
}
constexpr Point RowMiddle(std::size_t row) {
  return Middle(RowBand(row));
}

TEST(KeysAloneWindow, PlayAWholeGameThenNeeAndEinde) {
  KwiboSession session;
  SessionSetup setup;
  setup.window_manager = true;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  // The arrow starts over SPELEN.
  ASSERT_TRUE(session.Type(KeyNames(KeysToClick(4, 0, 0), false)));
  session.Clicked({320, 95});
  // The keys are in use: the target under the arrow is outlined.
  ASSERT_TRUE(session.ShowsAsReplayed("the game, opened by Enter", std::nullopt, RowBand(1)));
  // SPELEN's middle lies over row 2 of the sheet. A turn's keys are typed in
  // one go: those after the throw wait for it.
  std::size_t at = 1;
  for (std::size_t row = 0; row < 13; ++row) {
    std::vector<TargetKey> turn = KeysToClick(kGameTargets, at, kThrowTarget);
    const std::vector<TargetKey> score = KeysToClick(kGameTargets, kThrowTarget, row);
    turn.insert(turn.end(), score.begin(), score.end());
    ASSERT_TRUE(session.Type(KeyNames(turn, row % 2 == 1)));
    session.Clicked({520, 325});
    session.Clicked(RowMiddle(row));
    // The dialog after the last turn puts the arrow over neither of its
    // buttons: nothing is outlined.
    const std::optional<Rect> outline = row < 12 ? std::optional(RowBand(row)) : std::nullopt;
    ASSERT_TRUE(session.ShowsAsReplayed("turn " + std::to_string(row + 1) + " by keys",
                                        std::nullopt, outline));
    at = row;
  }
  // Shift+Tab goes to NEE, whose middle lies over INFO in the menu.
  ASSERT_TRUE(session.Type(KeyNames(KeysToClick(2, std::nullopt, 1), false)));
  session.Clicked({370, 255});
  ASSERT_TRUE(
      session.ShowsAsReplayed("the menu after NEE", std::nullopt, Rect{170, 230, 470, 280}));
  ASSERT_TRUE(session.Type(KeyNames(KeysToClick(4, 2, 3), false)));
  ExpectFarewell(session.program());
}

}  // namespace
}  // namespace kwibo::testing
