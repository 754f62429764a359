// The desktop program's entry: the command line, the font search, the game in an SDL window.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/command_line.h"
#include "app/die_icon.h"
#include "app/font_search.h"
#include "app/screen_loop.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/run_with_sdl.h"
#include "platform/util/console_line.h"
#include "platform/util/standard_descriptors.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

kwibo::FontPlaces FontPlacesOfThisRun() {
  std::error_code no_current_folder;
  std::filesystem::path current = std::filesystem::current_path(no_current_folder);
  if (no_current_folder) current = ".";
  const std::filesystem::path program_folder = kwibo::ProgramFolder();
  return {current,
          program_folder.empty() ? program_folder : kwibo::InstalledDataFolder(program_folder),
          Environment("XDG_DATA_HOME"), Environment("XDG_DATA_DIRS"), Environment("HOME")};
}

// Prints the text the user asked for; status 1 if it could not be written
// (kwibo --help >/dev/full), as a failure must not look like success.
int PrintAnswer(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  kwibo::WriteLine(stderr,
                   std::string("kwibo: cannot write to standard output: ") + std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  kwibo::OccupyClosedStandardDescriptors();
  const kwibo::CommandLine command_line = kwibo::ReadCommandLine(argc, argv);
  switch (command_line.action) {
    case kwibo::CommandLine::Action::kShowHelp:
      return PrintAnswer(kwibo::HelpText());
    case kwibo::CommandLine::Action::kShowVersion:
      return PrintAnswer(kwibo::VersionText());
    case kwibo::CommandLine::Action::kRefuse:
      kwibo::WriteLine(stderr, "kwibo: " + command_line.error);
      kwibo::WriteLine(stderr, kwibo::kHelpHint);
      return 2;
    case kwibo::CommandLine::Action::kPlay:
      break;
  }
  // The font is found before any window opens: without one, there is nothing to show.
  const kwibo::FontSearch font = kwibo::FindFont(FontPlacesOfThisRun());
  if (!font.font_file) {
    kwibo::WriteLine(stderr, font.failure);
    return 1;
  }
  const std::string font_file = font.font_file->string();
  kwibo::WindowSettings window = command_line.window;
  window.icons = kwibo::DieIcons();
  return kwibo::RunWithSdl(
      [&font_file, &language = *command_line.language](kwibo::Machine& machine) {
        return kwibo::RunProgram(machine, font_file, language);
      },
      std::move(window));
}
