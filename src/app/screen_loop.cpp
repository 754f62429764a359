// The one loop that runs the screens, and the whole program on a machine.
#include "app/screen_loop.h"

#include <optional>

#include "app/exit_program.h"
#include "app/help_viewer.h"
#include "app/info_screen.h"
#include "app/main_menu.h"
#include "app/start_up.h"
#include "game/internal_fault.h"
#include "game/play_game.h"
#include "platform/contract/program_error.h"

namespace kwibo {
namespace {

// PlayGame plays one game and returns. A wish for another goes back through RunScreens as kGame,
// which starts the next with a fresh context; any other ending leads to the menu.
NextScreen ShowGame(Program& program) {
  GameContext game = program.game_context();
  return PlayGame(game) == GameExit::kNewGame ? NextScreen::kGame : NextScreen::kMainMenu;
}

}  // namespace

int RunScreens(Program& program) {
  NextScreen next = NextScreen::kMainMenu;
  for (;;) {
    // The try stands inside the loop so that a quit thrown from a screen can still reach
    // ExitProgram: the screen's assignment to next never happens, the catch sets kExit, and the
    // next turn takes that case.
    try {
      switch (next) {
        case NextScreen::kMainMenu:
          next = ShowMainMenu(program);
          break;
        case NextScreen::kGame:
          next = ShowGame(program);
          break;
        case NextScreen::kHelp:
          next = ShowHelpViewer(program);
          break;
        case NextScreen::kInfo:
          next = ShowInfoScreen(program);
          break;
        case NextScreen::kExit:
          return ExitProgram(program);
      }
    } catch (const QuitRequested&) {
      // Closing the window ends the program as the exit button does.
      next = NextScreen::kExit;
    }
  }
}

int RunProgram(Machine& machine, const std::string& font_file, const Language& language) {
  Program program(machine, language);
  // Must be set before StartUp, which loads the font from this path.
  program.font_file = font_file;
  // A status here means start-up has failed and already reported why, so no screen runs.
  if (const std::optional<int> status = StartUp(program)) return *status;
  try {
    return RunScreens(program);
  } catch (const InternalFault& fault) {
    // Reported while program still exists; other exceptions pass on to the caller.
    machine.ReportError(fault.what());
    return 1;
  }
}

}  // namespace kwibo
