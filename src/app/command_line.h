// What the command line asks of the program, and the texts of --help and --version.
#pragma once

#include <string>

#include "app/languages.h"
#include "platform/window/window_settings.h"

namespace kwibo {

// What the command line asks of the program.
struct CommandLine {
  enum class Action { kPlay, kShowHelp, kShowVersion, kRefuse };
  Action action = Action::kPlay;
  // With kRefuse: the one line that says what was wrong, without the program's name.
  std::string error;
  // With kPlay: how the window is to be, and the language the game speaks.
  WindowSettings window;
  const Language* language = &DefaultLanguage();
};

// Reads the options with getopt_long. --help and --version are answered
// whatever follows them, as GNU programs do; an unknown option, a value given
// to an option that takes none, a missing or unknown value, or any argument
// that is not an option is refused. An option given twice takes its last
// value.
CommandLine ReadCommandLine(int argc, char** argv);

// The text of --help: usage, options, the mouse and the window's keys, and where
// the font is looked for.
std::string HelpText();
// The text of --version.
std::string VersionText();
// The line after a refusal, on standard error.
inline constexpr const char* kHelpHint = "Try 'kwibo --help' for more information.";

}  // namespace kwibo
