#include "app/screen_loop.h"

#include "app/exit_program.h"
#include "app/help_viewer.h"
#include "app/info_screen.h"
#include "app/main_menu.h"
#include "app/start_up.h"
#include "game/play_game.h"
#include "platform/program_end.h"

namespace kwibo {
namespace {

NextScreen Show(Program& program, NextScreen screen) {
  switch (screen) {
    case NextScreen::kMainMenu:
      return ShowMainMenu(program);
    case NextScreen::kGame: {
      GameContext game = program.game_context();
      return PlayGame(game) == GameExit::kNewGame ? NextScreen::kGame : NextScreen::kMainMenu;
    }
    case NextScreen::kHelp:
      return ShowHelpViewer(program);
    case NextScreen::kInfo:
      return ShowInfoScreen(program);
    case NextScreen::kExit:
      break;
  }
  ExitProgram(program);
}

}  // namespace

void RunScreens(Program& program) {
  NextScreen next = NextScreen::kMainMenu;
  for (;;) {
    try {
      next = Show(program, next);
    } catch (const QuitRequested&) {
      // Closing the window ends the program as the exit button does.
      next = NextScreen::kExit;
    }
  }
}

int RunProgram(Machine& machine, const std::string& font_file) {
  Program program(machine);
  program.font_file = font_file;
  try {
    StartUp(program);
    RunScreens(program);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace kwibo
