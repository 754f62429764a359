#include "game/end_of_game.h"

#include <array>
#include <string>

#include "game/format_score.h"
#include "game/game_layout.h"
#include "text/draw_button.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

constexpr Area kDialog{220, 155, 420, 280};
constexpr Button kYesButton{{230, 235, 310, 275}, "JA", {253, 242}, 2, 2};
constexpr Button kNoButton{{330, 235, 410, 275}, "NEE", {346, 242}, 2, 2};
// The buttons take only the inside of their outlines.
constexpr std::array<Area, 2> kChoiceAreas{InsideOutline(kYesButton), InsideOutline(kNoButton)};

void DrawDialog(GameContext& game) {
  Screen& screen = game.screen;
  screen.FilledBox(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, vga::kDarkGrey);
  screen.Box(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, vga::kLightRed);
  screen.SetColour(vga::kYellow);
  const std::string score = "U HEEFT" + FormatScore(game.state.GrandTotal) + " PUNTEN";
  DrawTextAt(screen, game.glyphs, score, 240, 165, 1, 1);
  DrawTextAt(screen, game.glyphs, "!! GEHAALD !!", 260, 181, 1, 1);
  screen.SetColour(vga::kWhite);
  DrawTextAt(screen, game.glyphs, "WILT U NOG EEN KEER ?", 225, 214, 1, 1);
  screen.SetColour(vga::kBlack);
  DrawButton(screen, game.glyphs, kYesButton);
  DrawButton(screen, game.glyphs, kNoButton);
}

}  // namespace

bool SheetFull(std::string_view used_rows) {
  return used_rows == "1111111111111";
}

std::optional<GameExit> DialogChoice(Point click) {
  if (kChoiceAreas[0].Contains(click)) return GameExit::kNewGame;
  if (kChoiceAreas[1].Contains(click)) return GameExit::kMainMenu;
  return std::nullopt;
}

GameExit RunEndOfGameDialog(GameContext& game) {
  Mouse& mouse = game.mouse;
  mouse.MouseHide();
  DrawDialog(game);
  mouse.MouseSetRange(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2);
  mouse.MouseSetPos(320, 220);
  mouse.MouseShow();
  game.machine.ClickTargets(kChoiceAreas.data(), kChoiceAreas.size());
  for (;;) {
    const std::optional<GameExit> choice = DialogChoice(mouse.MouseWaitClick());
    if (!choice) continue;
    // A new game hides the cursor as its first step; the menu wants it hidden.
    if (*choice == GameExit::kMainMenu) mouse.MouseHide();
    mouse.MouseSetRange(0, 0, Screen::kWidth, Screen::kHeight);
    return *choice;
  }
}

}  // namespace kwibo
