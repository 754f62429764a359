// The visual the window takes where SDL's own has no surface.
#include "platform/sdl/x11_colours.h"

#include <gtest/gtest.h>

#include <map>

namespace kwibo {
namespace {

// Where SDL's visual has no surface (a 30-bit display), a 24-bit TrueColor
// visual is taken before a 32-bit one; a 32-bit one where it is the only one.
TEST(X11Colours, ATwentyFourBitVisualIsTakenBeforeAThirtyTwoBitOne) {
  const struct {
    std::map<int, unsigned long> offered;  // depth: visual id
    unsigned long taken;
  } cases[] = {
      {{{24, 0x21}, {32, 0x41}}, 0x21},
      {{{32, 0x41}}, 0x41},
      {{{24, 0x21}}, 0x21},
      {{{30, 0x61}}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrueColourVisual([&](int depth) {
                const auto found = c.offered.find(depth);
                return found == c.offered.end() ? 0UL : found->second;
              }),
              c.taken);
  }
}

}  // namespace
}  // namespace kwibo
