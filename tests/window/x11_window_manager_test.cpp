// Whether the window manager gives fullscreen: the states it lists.
#include "platform/sdl/x11_window_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace kwibo {
namespace {

// _NET_SUPPORTED lists the states a window manager gives, in no order.
TEST(X11WindowManager, TheFullscreenStateIsFoundWhereverTheListHasIt) {
  constexpr unsigned long kFullscreen = 42;
  const struct {
    std::vector<unsigned long> supported;
    bool lists;
  } cases[] = {
      {{}, false},
      {{kFullscreen}, true},
      {{kFullscreen, 7, 9}, true},
      {{7, kFullscreen, 9}, true},
      {{7, 9, kFullscreen}, true},
      {{7, 9, 41, 43}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListsAtom(c.supported.data(), c.supported.size(), kFullscreen), c.lists)
        << c.supported.size() << " atoms";
  }
}

}  // namespace
}  // namespace kwibo
