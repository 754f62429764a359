// The installed game, started as a user starts it: from a folder of its own,
// from a moved copy of the prefix, with and without a font to find, and with
// options. Each test that starts the game gives it an X server of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "support/window/child_process.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"
#include "window_watch.h"

namespace kwibo::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kPrefix = KWIBO_INSTALLED_PREFIX;
const fs::path kBinaryInPrefix = KWIBO_INSTALL_BINDIR "/kwibo";
const fs::path kFontInPrefix = KWIBO_INSTALL_DATA_DIR "/system.cpf";

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The installed font with every glyph row inverted: a menu drawn with it
// shows whose font the program took.
void WriteMarkedFont(const fs::path& path) {
  std::string font = FileText(kPrefix / kFontInPrefix);
  for (std::size_t i = 9; i < font.size(); ++i) font[i] = static_cast<char>(~font[i]);
  std::ofstream(path, std::ios::binary) << font;
}

// The menu as the in-memory program draws it with the font in `folder`.
Screen MenuDrawnWithTheFontIn(const fs::path& folder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  ScriptedRun run;
  run.Run();
  fs::current_path(previous);
  return run.machine.screen();
}

// Data folders of the environment that hold nothing, so that only the current
// folder and the installation can offer a font.
std::vector<std::string> EnvironmentWithoutDataFolders(const fs::path& empty) {
  return {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (empty / "data-home").string(),
          "XDG_DATA_DIRS=" + (empty / "data-one").string() + ":" + (empty / "data-two").string()};
}

// Starts the binary in the current folder under an X server of its own and
// waits until its window shows the screen; closes it again.
void ExpectMenu(const fs::path& binary, const Screen& expected, const fs::path& empty) {
  XvfbDisplay display;
  std::vector<std::string> environment = EnvironmentWithoutDataFolders(empty);
  environment.push_back("DISPLAY=" + display.name());
  ChildProcess program({binary.string()}, environment);
  XConnection x(display.name());
  const XWindowId window = x.WaitForWindow("KWIBO", 20s);
  ASSERT_NE(window, 0u) << "no window appeared: " << program.standard_error();
  const PictureDifference difference = WaitUntilWindowShows(x, window, expected, 10s);
  EXPECT_EQ(difference.count, 0) << "the window does not show the menu: " << difference.first;
  x.RequestClose(window);
  EXPECT_EQ(program.WaitForExit(20s), 0) << program.standard_error();
  EXPECT_EQ(program.standard_error(), "");
}

// A copy of the installed prefix somewhere else.
fs::path MovedPrefix(const fs::path& where) {
  const fs::path moved = where / "moved prefix";
  fs::copy(kPrefix, moved, fs::copy_options::recursive);
  return moved;
}

TEST(InstalledGame, ShowsTheMenuStartedFromAnotherFolder) {
  const Screen expected = MenuDrawnWithTheFontIn(kPrefix / kFontInPrefix.parent_path());
  TempFolder elsewhere;
  ExpectMenu(kPrefix / kBinaryInPrefix, expected, elsewhere.path());
  EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "the game wrote into the current folder";
}

TEST(InstalledGame, ShowsTheMenuFromAMovedCopyOfThePrefixWithTheCopysFont) {
  TempFolder elsewhere;
  const fs::path moved = MovedPrefix(elsewhere.path());
  WriteMarkedFont(moved / kFontInPrefix);
  const Screen expected = MenuDrawnWithTheFontIn(moved / kFontInPrefix.parent_path());
  ExpectMenu(moved / kBinaryInPrefix, expected, elsewhere.path());
}

TEST(InstalledGame, TakesTheFontInTheCurrentFolderFirst) {
  TempFolder current;
  WriteMarkedFont(current.path() / "system.cpf");
  ExpectMenu(kPrefix / kBinaryInPrefix, MenuDrawnWithTheFontIn(current.path()), current.path());
}

TEST(InstalledGame, WithoutAFontNamesEveryFolderTriedAndOpensNoWindow) {
  TempFolder current;
  const fs::path moved = MovedPrefix(current.path());
  fs::remove(moved / kFontInPrefix);
  const fs::path folder = fs::canonical(current.path());
  XvfbDisplay display;
  WindowWatch watch(display.name());
  std::vector<std::string> environment = EnvironmentWithoutDataFolders(folder);
  environment.push_back("DISPLAY=" + display.name());
  const CommandResult result = RunCommand({(moved / kBinaryInPrefix).string()}, environment, 20s);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "");
  const std::string tried =
      folder.string() + ", " + fs::canonical(moved / kFontInPrefix.parent_path()).string() + ", " +
      (folder / "data-home/kwibo").string() + ", " + (folder / "data-one/kwibo").string() + ", " +
      (folder / "data-two/kwibo").string();
  EXPECT_EQ(result.error,
            "kwibo: the font file \"system.cpf\" not found (looked in " + tried + ")\n");
  EXPECT_EQ(watch.WindowsSeen(), 0);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), {}), std::vector<fs::path>{moved})
      << "the game created a file";
}

struct OptionCase {
  std::vector<std::string> arguments;
  int status;
  std::string output;
  std::string error;
};

TEST(InstalledGame, AnswersItsOptionsWithoutAWindow) {
  const std::string hint = std::string(kHelpHint) + "\n";
  const OptionCase cases[] = {
      {{"--help"}, 0, HelpText(), ""},
      {{"-h"}, 0, HelpText(), ""},
      {{"--version"}, 0, "kwibo " KWIBO_PROJECT_VERSION "\n", ""},
      {{"-V"}, 0, "kwibo " KWIBO_PROJECT_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "kwibo: unknown option '--bogus'\n" + hint},
      {{"--help=yes"}, 2, "", "kwibo: option '--help' takes no value\n" + hint},
      {{"-x"}, 2, "", "kwibo: unknown option '-x'\n" + hint},
      {{"play"}, 2, "", "kwibo: unexpected argument 'play'\n" + hint},
  };
  TempFolder current;
  XvfbDisplay display;
  WindowWatch watch(display.name());
  std::vector<std::string> environment = EnvironmentWithoutDataFolders(current.path());
  environment.push_back("DISPLAY=" + display.name());
  for (const OptionCase& c : cases) {
    std::vector<std::string> command{(kPrefix / kBinaryInPrefix).string()};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    const CommandResult result = RunCommand(command, environment, 20s);
    EXPECT_EQ(result.status, c.status) << c.arguments[0];
    EXPECT_EQ(result.output, c.output) << c.arguments[0];
    EXPECT_EQ(result.error, c.error) << c.arguments[0];
  }
  EXPECT_EQ(watch.WindowsSeen(), 0);
}

}  // namespace
}  // namespace kwibo::testing
