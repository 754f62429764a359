// The environment the program reads, with values a desktop or a shell may
// leave: set but empty.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/window/child_process.h"

namespace kwibo::testing {
namespace {

// An empty SDL_VIDEODRIVER asks for no driver: with no display to reach, the
// program must say so and end, not wait for ever in a window nobody sees.
TEST(Environment, AnEmptyVideoDriverWithNoDisplaySaysWhyAndEnds) {
  ChildProcess kwibo({KWIBO_BINARY}, {"DISPLAY=", "WAYLAND_DISPLAY=kwibo-test-no-such-display",
                                      "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(kwibo.WaitForExit(std::chrono::seconds(10)), 1);
  EXPECT_NE(kwibo.standard_error().find("kwibo: cannot open a window: "), std::string::npos)
      << kwibo.standard_error();
}

}  // namespace
}  // namespace kwibo::testing
