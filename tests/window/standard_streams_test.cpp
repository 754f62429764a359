// The real program started with its standard streams as launchers and shells
// leave them: closed, on a full disk, into a pipe nobody reads. It must still
// end within seconds when told to, and its status must say whether the
// farewell reached standard output; when it did not, one line on standard
// error says why.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "support/window/child_process.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

enum class Ending { kEinde, kSigterm };

struct Case {
  const char* name;
  StandardStreams streams;
  int status;
  std::string output;  // what reaches standard output, where a file takes it
  std::string error;   // standard error, without the disk audio driver's notice
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

const std::string kLost = "kwibo: cannot write to standard output: ";

const Case kCases[] = {
    {"InputClosed", {true, StreamTo::kFile, StreamTo::kFile}, 0, kFarewell, ""},
    {"OutputClosed",
     {false, StreamTo::kClosed, StreamTo::kFile},
     1,
     "",
     kLost + "Bad file descriptor\n"},
    {"ErrorClosed", {false, StreamTo::kFile, StreamTo::kClosed}, 0, kFarewell, ""},
    {"AllClosed", {true, StreamTo::kClosed, StreamTo::kClosed}, 1, "", ""},
    {"OutputOnAFullDisk",
     {false, StreamTo::kFullDisk, StreamTo::kFile},
     1,
     "",
     kLost + "No space left on device\n"},
    {"OutputIntoAPipeNobodyReads",
     {false, StreamTo::kPipeNobodyReads, StreamTo::kFile},
     1,
     "",
     kLost + "Broken pipe\n"},
};

class StandardStreamsTest : public ::testing::TestWithParam<std::tuple<Case, Ending>> {};

TEST_P(StandardStreamsTest, EndsInTimeWithAStatusThatSaysWhetherTheFarewellWentOut) {
  const auto& [c, ending] = GetParam();
  KwiboSession session;
  SessionSetup setup;
  setup.streams = c.streams;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session.ShowsAsReplayed("the main menu"));
  if (ending == Ending::kEinde) {
    ASSERT_TRUE(session.Click(click::kEinde));
  } else {
    session.program().Signal(SIGTERM);
  }
  const std::optional<int> status = session.program().WaitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running 10 s later";
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(session.program().standard_output(), c.output);
  EXPECT_EQ(WithoutDiskAudioNotice(session.program().standard_error()), c.error);
}

INSTANTIATE_TEST_SUITE_P(Streams, StandardStreamsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Ending::kEinde, Ending::kSigterm)),
                         [](const ::testing::TestParamInfo<std::tuple<Case, Ending>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Ending::kEinde ? "_Einde"
                                                                             : "_Sigterm");
                         });

}  // namespace
}  // namespace kwibo::testing
