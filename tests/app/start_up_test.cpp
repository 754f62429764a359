#include <gtest/gtest.h>

#include "support/scripted_run.h"

namespace kwibo::testing {
namespace {

TEST(StartUp, WithoutMouseLeavesForTextModeWithTheMessage) {
  ScriptedRun run(/*mouse_present=*/false);
  run.Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.machine.printed_lines(),
            (std::vector<std::string>{"Microsoft muis niet gevonden", ""}));
  EXPECT_FALSE(run.machine.graphics_open());
  EXPECT_EQ(run.machine.graphics_openings(), 1);
  // No frame was drawn.
  EXPECT_EQ(PixelAt(run, 0, 0), vga::kBlack);
}

}  // namespace
}  // namespace kwibo::testing
