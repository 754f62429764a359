/*
 * Waits for a program to end and checks its status and both output streams, stopping at once if it
 * still runs, as its output is then unfinished.
 */
#include "support/window/farewell.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/window/disk_audio.h"

namespace kwibo::testing {

void ExpectFarewell(ChildProcess& program) {
  const std::optional<int> status = program.WaitForExit(kFarewellTimeout);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_EQ(status, 0) << "stderr: " << program.standard_error();
  EXPECT_EQ(program.standard_output(), kFarewell);
  EXPECT_EQ(WithoutDiskAudioNotice(program.standard_error()), "");
}

}  // namespace kwibo::testing
