// The end of the game: the full sheet's dialog with the total, and its answer.
#include "game/end_of_game.h"

#include <string>

#include "game/format_score.h"
#include "game/game_layout.h"
#include "text/draw_button.h"
#include "text/draw_text.h"
#include "text/program_texts.h"

namespace kwibo {
namespace {

// Runs the dialog that closes a game: it is painted over the sheet, then clicks are read until one
// falls inside a button, and that button decides which GameExit the caller gets. The cursor stays
// hidden while the dialog is painted and is confined to it while waiting.
void DrawDialog(GameContext& game) {
  Screen& screen = game.screen;
  screen.FilledBox(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, vga::kDarkGrey);
  screen.Box(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, vga::kLightRed);
  screen.SetColour(vga::kYellow);
  const ProgramTexts& texts = game.texts;
  DrawTextAroundNumber(screen, game.glyphs, texts.final_score, FormatScore(game.state.GrandTotal));
  DrawPlacedText(screen, game.glyphs, texts.score_reached);
  screen.SetColour(vga::kWhite);
  DrawPlacedText(screen, game.glyphs, texts.play_again);
  screen.SetColour(vga::kBlack);
  DrawButton(screen, game.glyphs, kYesButton, texts.yes_button);
  DrawButton(screen, game.glyphs, kNoButton, texts.no_button);
}

}  // namespace

bool SheetFull(std::string_view used_rows) {
  // One "1" for each of the thirteen rows; a single "0" left means the game goes on.
  return used_rows == "1111111111111";
}

std::optional<GameExit> DialogChoice(Point click) {
  if (kYesArea.Contains(click)) return GameExit::kNewGame;
  if (kNoArea.Contains(click)) return GameExit::kMainMenu;
  return std::nullopt;
}

GameExit RunEndOfGameDialog(GameContext& game) {
  Mouse& mouse = game.mouse;
  mouse.MouseHide();
  DrawDialog(game);
  mouse.MouseSetRange(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2);
  // This point lies inside the dialog but above both buttons, which start at y 235.
  mouse.MouseSetPos(320, 220);
  mouse.MouseShow();
  for (;;) {
    if (game.waits) game.waits->DialogWaits();
    const std::optional<GameExit> choice = DialogChoice(mouse.MouseWaitClick());
    // A click beside the buttons or on an outline changes nothing; the next wait is announced
    // again.
    if (!choice) continue;
    // A new game hides the cursor as its first step; the menu wants it hidden.
    if (*choice == GameExit::kMainMenu) mouse.MouseHide();
    // Lifts the confinement to the dialog, which would otherwise outlast it.
    mouse.MouseSetRange(0, 0, Screen::kWidth, Screen::kHeight);
    return *choice;
  }
}

}  // namespace kwibo
