// The real program started on every kind of bad font file, each in a folder of
// its own as the current folder: it either loads what the file format gives
// (the menu appears) or refuses with one clear line and status 1; it never
// hangs, crashes or writes a file.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <tuple>

#include "app/start_up.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "support/window/child_process.h"
#include "support/window/farewell.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t kWholeFont = 4105;

std::string RealFont() {
  std::ifstream in(fs::path(KWIBO_DATA_DIR) / kFontFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The font file cut to `size` bytes, or lengthened with a hole of zeros.
void WriteFont(std::uintmax_t size) {
  const std::string font = RealFont();
  ASSERT_EQ(font.size(), kWholeFont) << "data/system.cpf is no whole font";
  std::ofstream(kFontFileName, std::ios::binary)
      .write(font.data(),
             static_cast<std::streamsize>(std::min<std::uintmax_t>(size, font.size())));
  if (size > font.size()) fs::resize_file(kFontFileName, size);
}

void Link(const char* target) {
  fs::create_symlink(target, kFontFileName);
}

// A listening-socket's name in place of the font: it cannot be opened as a file.
void MakeSocket() {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", kFontFileName);
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  ASSERT_EQ(bound, 0);
}

enum class Outcome { kMenu, kMenuWithWarning, kRefused };

struct BadFont {
  const char* name;
  Outcome outcome;
  void (*make)();
  bool unreadable = false;  // the file exists but its mode forbids reading
};

const BadFont kBadFonts[] = {
    {"Absent", Outcome::kRefused, [] {}},
    {"Empty", Outcome::kMenuWithWarning, [] { WriteFont(0); }},
    {"OneByte", Outcome::kMenuWithWarning, [] { WriteFont(1); }},
    {"HeaderOnly", Outcome::kMenuWithWarning, [] { WriteFont(9); }},
    {"HeaderAndGlyphZero", Outcome::kMenuWithWarning, [] { WriteFont(25); }},
    {"FirstRowOfGlyphOne", Outcome::kMenuWithWarning, [] { WriteFont(26); }},
    {"OneByteShort", Outcome::kMenuWithWarning, [] { WriteFont(kWholeFont - 1); }},
    {"WholeFont", Outcome::kMenu, [] { WriteFont(kWholeFont); }},
    {"SixtyFourMegabytes", Outcome::kMenu, [] { WriteFont(64u << 20); }},
    {"LinkToAFont", Outcome::kMenu,
     [] {
       fs::create_directory("elsewhere");
       fs::current_path("elsewhere");
       WriteFont(kWholeFont);
       fs::current_path("..");
       Link("elsewhere/system.cpf");
     }},
    {"Folder", Outcome::kRefused, [] { fs::create_directory(kFontFileName); }},
    {"Unreadable", Outcome::kRefused,
     [] {
       WriteFont(kWholeFont);
       fs::permissions(kFontFileName, fs::perms::none);
     },
     true},
    {"DanglingLink", Outcome::kRefused, [] { Link("elsewhere/none.cpf"); }},
    {"LinkLoop", Outcome::kRefused, [] { Link(kFontFileName); }},
    {"Fifo", Outcome::kRefused, [] { ASSERT_EQ(::mkfifo(kFontFileName, 0644), 0); }},
    {"Socket", Outcome::kRefused, [] { MakeSocket(); }},
    {"LinkToDevZero", Outcome::kRefused, [] { Link("/dev/zero"); }},
    {"LinkToDevNull", Outcome::kRefused, [] { Link("/dev/null"); }},
};

// Every entry below the folder, links not followed, with what a write would change.
using Entry = std::tuple<fs::file_type, std::uintmax_t, long long, unsigned>;
std::map<std::string, Entry> Snapshot(const fs::path& folder) {
  std::map<std::string, Entry> entries;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    ::lstat(item.path().c_str(), &status);
    entries[item.path().lexically_relative(folder).string()] = {
        item.symlink_status().type(), static_cast<std::uintmax_t>(status.st_size),
        status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
        static_cast<unsigned>(status.st_mode)};
  }
  return entries;
}

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class BadFontTest : public ::testing::TestWithParam<BadFont> {};

TEST_P(BadFontTest, LoadsWhatTheFormatGivesOrRefusesClearly) {
  const BadFont& bad = GetParam();
  TempFolder folder;
  bad.make();
  if (HasFatalFailure()) return;

  // Root reads a file whatever its mode, so the program then runs as nobody.
  std::vector<std::string> command;
  if (bad.unreadable && ::geteuid() == 0) {
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is needed to drop root";
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    command = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  command.push_back(KWIBO_BINARY);

  const auto before = Snapshot(folder.path());
  if (bad.outcome == Outcome::kRefused) {
    // The program ends on its own: no window needs to be seen or waited on.
    // Data folders that hold nothing: a font installed on this machine must not be found.
    const CommandResult result = RunCommand(command,
                                            {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                             "XDG_DATA_HOME=" + (folder.path() / "none").string(),
                                             "XDG_DATA_DIRS=" + (folder.path() / "none").string()},
                                            20s);
    ASSERT_TRUE(result.status.has_value()) << "the program hung";
    EXPECT_EQ(result.status, 1) << result.error;
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(Lines(result.error), 1u) << result.error;
    EXPECT_NE(result.error.find("\"system.cpf\""), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(folder.path().string()), std::string::npos) << result.error;
  } else {
    // What the menu must look like with this very file, from the in-memory machine.
    ScriptedRun expected;
    expected.Run();
    const auto after_reading = Snapshot(folder.path());
    ASSERT_EQ(after_reading, before);

    XvfbDisplay display;
    ChildProcess program(command, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
    XConnection x(display.name());
    const XWindowId window = x.WaitForWindow("KWIBO", 20s);
    ASSERT_NE(window, 0u) << "no window appeared: " << program.standard_error();
    const PictureDifference difference =
        WaitUntilWindowShows(x, window, expected.machine.screen(), 10s);
    EXPECT_EQ(difference.count, 0) << "the window does not show the menu: " << difference.first;
    x.RequestClose(window);
    const std::optional<int> status = program.WaitForExit(20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end after the window was closed";
    EXPECT_EQ(status, 0) << program.standard_error();
    EXPECT_EQ(program.standard_output(), kFarewell);
    const std::string error = program.standard_error();
    if (bad.outcome == Outcome::kMenuWithWarning) {
      EXPECT_EQ(Lines(error), 1u) << error;
      EXPECT_NE(error.find("\"system.cpf\""), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  EXPECT_EQ(Snapshot(folder.path()), before) << "the folder changed";
}

INSTANTIATE_TEST_SUITE_P(Files, BadFontTest, ::testing::ValuesIn(kBadFonts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kwibo::testing
