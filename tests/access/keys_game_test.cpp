// A whole game played by keys alone on the in-memory machine: the keys drive
// the arrow over the targets the screens describe and click there, and the
// game sees only its mouse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/util/target_keys.h"
#include "support/key_route.h"
#include "support/scripted_run.h"

namespace kwibo::testing {
namespace {

// The game screen's targets: the 13 rows, the 5 dice, DOBBELLEN, STOPPEN.
constexpr std::size_t kGameTargets = 20;
constexpr std::size_t kThrowTarget = 18;

void Press(ScriptedRun& run, const std::vector<TargetKey>& keys) {
  for (const TargetKey key : keys) run.machine.mouse().PressKey(key);
}

// SPELEN, then 13 turns of one throw each, scored row after row; the script
// ends in the dialog.
void PlayToTheDialog(ScriptedRun& run) {
  // The arrow starts at (200, 100), over SPELEN.
  Press(run, KeysToClick(4, 0, 0));
  // The press left it in SPELEN's middle (320, 95), over row 2 of the sheet.
  std::size_t at = 1;
  for (std::size_t row = 0; row < 13; ++row) {
    Press(run, KeysToClick(kGameTargets, at, kThrowTarget));
    Press(run, KeysToClick(kGameTargets, kThrowTarget, row));
    at = row;
  }
}

TEST(KeysAlone, PlayAWholeGameAndLeaveByTheDialogAndEinde) {
  ScriptedRun run;
  run.machine.RecordNews();
  PlayToTheDialog(run);
  // The dialog puts the arrow at (320, 220), over neither button: Enter there
  // clicks nothing.
  Press(run, {TargetKey::kPress});
  Press(run, KeysToClick(2, std::nullopt, 1));
  // NEE's middle (370, 255) is over INFO in the menu.
  Press(run, KeysToClick(4, 2, 3));
  run.Run();

  ASSERT_EQ(run.status, 0);
  ASSERT_FALSE(run.machine.printed_lines().empty());
  EXPECT_EQ(run.machine.printed_lines().front(), "Adios: tot de volgende keer !!!");
  const std::vector<std::string>& news = run.machine.news();
  int scorings = 0;
  std::optional<std::string> dialog;
  for (const std::string& said : news) {
    scorings +=
        said.find(" punt") != std::string::npos && said.find("EIND TOTAAL") != std::string::npos;
    if (said.find("Einde van het spel.") != std::string::npos) dialog = said;
  }
  EXPECT_EQ(scorings, 13);
  ASSERT_TRUE(dialog.has_value());
  EXPECT_NE(dialog->find("U HEEFT "), std::string::npos) << *dialog;
  EXPECT_TRUE(dialog->ends_with("!! GEHAALD !! WILT U NOG EEN KEER ?")) << *dialog;
  EXPECT_EQ(news.back(), "Hoofdmenu.");
}

TEST(KeysAlone, AKeyClicksWhereTheMouseWouldAndNowhereElse) {
  // The same game by keys and by clicks in the targets' middles ends on the
  // same screen.
  ScriptedRun by_keys;
  PlayToTheDialog(by_keys);
  by_keys.Run();

  ScriptedRun by_mouse;
  by_mouse.machine.mouse().Click(320, 95);
  for (int row = 1; row <= 13; ++row) {
    by_mouse.machine.mouse().Click(520, 325);
    by_mouse.machine.mouse().Click(175, row <= 6 ? 18 * row + 61 : 18 * row + 133);
  }
  by_mouse.Run();
  ASSERT_EQ(by_keys.machine.shown().title, "Einde van het spel");
  EXPECT_TRUE(by_keys.machine.screen().pixels() == by_mouse.machine.screen().pixels());
}

}  // namespace
}  // namespace kwibo::testing
