// The display server going away under the program, as a crash takes it: the
// X server killed at a wait for a click, in the middle of a throw and while
// the end-of-game dialog holds the pointer, and the same with the Wayland
// compositor under SDL's Wayland driver. The program cannot go on and did not
// end by the player's choice: one line on standard error says why, no
// farewell, status 1, at once (no hang, no crash, no sanitizer report).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

enum class Moment { kWait, kMidThrow, kDialog };

struct Case {
  const char* name;
  bool wayland;
  Moment moment;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The lines of standard error but the disk audio driver's notice and, under
// Wayland, libdecor's word that it draws no window frame.
std::vector<std::string> ErrorLines(const std::string& error) {
  std::vector<std::string> lines;
  std::istringstream stream(WithoutDiskAudioNotice(error));
  for (std::string line; std::getline(stream, line);) {
    if (line != "Couldn't open plugin directory: No such file or directory" &&
        line != "No plugins found, falling back on no decorations") {
      lines.push_back(line);
    }
  }
  return lines;
}

class DisplayServerGoneTest : public ::testing::TestWithParam<Case> {
 protected:
  // Scores the last row. Under Wayland the pointer stays where it clicked:
  // once the dialog holds it, the program moves its own arrow, from the
  // dialog's middle, by the pointer's motions.
  void OpenTheDialog(bool wayland) {
    session_.Clicked(RowPoint(13));
    if (!wayland) {
      ASSERT_TRUE(session_.Click(RowPoint(13)));
      ASSERT_TRUE(session_.ShowsAsReplayed("the end-of-game dialog"));
      return;
    }
    const Point row = session_.WindowPointOf(RowPoint(13));
    ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", std::to_string(session_.window()),
                                      std::to_string(row.x), std::to_string(row.y), "click", "1"}));
    ASSERT_TRUE(session_.ShowsAsReplayed("the end-of-game dialog", Point{320, 220}));
  }

  KwiboSession session_;
};

TEST_P(DisplayServerGoneTest, TheProgramSaysWhyInOneLineAndEnds) {
  const Case& c = GetParam();
  SessionSetup setup;
  if (c.wayland) setup.wayland_scale = 1;
  ASSERT_TRUE(session_.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  switch (c.moment) {
    case Moment::kWait:
      break;
    case Moment::kMidThrow:
      ASSERT_TRUE(session_.Click(click::kDobbellen));
      ASSERT_TRUE(session_.WaitForSounding(1)) << "the throw did not sound";
      break;
    case Moment::kDialog:
      for (int row = 1; row <= 13; ++row) {
        ASSERT_TRUE(session_.Play("throw " + std::to_string(row), click::kDobbellen));
        if (row < 13) {
          ASSERT_TRUE(session_.Play("row " + std::to_string(row), RowPoint(row)));
        }
      }
      ASSERT_NO_FATAL_FAILURE(OpenTheDialog(c.wayland));
      break;
  }
  session_.KillDisplayServer();
  const std::optional<int> status = session_.program().WaitForExit(KwiboSession::kTimeout);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_EQ(status, 1);
  EXPECT_EQ(session_.program().standard_output(), "") << "a farewell, as if the player had left";
  const std::string error = session_.program().standard_error();
  EXPECT_EQ(ErrorLines(error).size(), 1u) << error;
}

INSTANTIATE_TEST_SUITE_P(Moments, DisplayServerGoneTest,
                         ::testing::Values(Case{"X11AtAWait", false, Moment::kWait},
                                           Case{"X11MidThrow", false, Moment::kMidThrow},
                                           Case{"X11InTheDialog", false, Moment::kDialog},
                                           Case{"WaylandAtAWait", true, Moment::kWait},
                                           Case{"WaylandMidThrow", true, Moment::kMidThrow},
                                           Case{"WaylandInTheDialog", true, Moment::kDialog}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kwibo::testing
