// The browser program's entry: the game on the page's canvas.
#include "app/command_line.h"
#include "app/screen_loop.h"
#include "platform/web/web_machine.h"

// The page has fetched the font into the program's current folder before
// starting it, and passes the language the player chose as the desktop's
// command line would (web/kwibo_language.js); anything else on it is the
// desktop's business, and a line the page did not mean leaves the game in its
// default language.
int main(int argc, char** argv) {
  const kwibo::CommandLine command_line = kwibo::ReadCommandLine(argc, argv);
  const kwibo::Language& language = command_line.action == kwibo::CommandLine::Action::kPlay
                                        ? *command_line.language
                                        : kwibo::DefaultLanguage();
  return kwibo::RunInBrowser([&language](kwibo::Machine& machine) {
    return kwibo::RunProgram(machine, kwibo::kFontFileName, language);
  });
}
