// ScreenNarrator: every screen in words, handed to the machine at each wait.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "access/game_words.h"
#include "game/game_state.h"
#include "game/game_waits.h"
#include "platform/contract/machine.h"
#include "platform/util/geometry.h"
#include "platform/util/screen_description.h"
#include "text/draw_text.h"
#include "text/example_throw.h"
#include "text/program_texts.h"

namespace kwibo {

// The screen in words, handed to the machine at every wait for a click
// (Machine::DescribeScreen): what the screen now shown says, in the player's
// language, and what changed since the last wait. It reads the program's
// state and draws nothing. Each screen tells it as it begins to wait, the
// game's screens through GameWaits.
class ScreenNarrator final : public GameWaits {
 public:
  // The help viewer's buttons, by the areas its clicks take.
  struct HelpButtons {
    Rect previous;
    Rect menu;
    Rect next;
  };

  // The texts are those of the language with the tag `language` ("nl").
  ScreenNarrator(Machine& machine, const ProgramTexts& texts, const GameState& game,
                 std::string_view language)
      : machine_(machine), texts_(texts), game_(game), language_(language) {}

  // The main menu, with the areas of its buttons from top to bottom.
  void MainMenuWaits(std::span<const Rect, 4> button_areas);
  // Page 1 to 4 of the help viewer with the page's example throws.
  void HelpPageWaits(int page, std::span<const ExampleThrow> examples, const HelpButtons& buttons);
  // The info screen: the maker's name drawn above the language's lines, and
  // the area whose click goes back to the menu.
  void InfoWaits(const PlacedText& maker_name, const Rect& anywhere);

  // GameWaits
  void TurnWaits() override;
  void DialogWaits() override;

 private:
  enum class Shown { kNothing, kMainMenu, kHelpPage, kInfo, kGame, kDialog };

  // Whether the screen waiting now was not the one of the last wait: then
  // its name and lines are the news.
  bool IsNew(Shown shown, int page = 0) const;
  // Hands the machine the screen, in the language of the texts.
  void Tell(Shown shown, int page, ScreenDescription& screen);
  // What changed on the game screen since its last wait (a throw, a die kept
  // or released, a row scored); a scored row's points are kept for the sheet.
  std::string GameNews();

  Machine& machine_;
  const ProgramTexts& texts_;
  const GameState& game_;
  std::string_view language_;
  Shown shown_ = Shown::kNothing;
  int page_ = 0;
  // The game as it was at the last wait of the game screen.
  GameState last_game_;
  SheetPoints points_{};
};

}  // namespace kwibo
