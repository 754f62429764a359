/*
 * Checks the area that Screen::TakeChanges hands back after drawing. Every case gets a new screen,
 * empties its changes, draws and then takes twice: the first take must match the expected area and
 * the second must find nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/pc/screen.h"

namespace kwibo {
namespace {

// Both corners belong to the area, so a single pixel has x1 equal to x2 and y1 equal to y2. The
// ASSERT leaves this helper when the area is empty, before it is dereferenced.
void ExpectArea(const std::optional<Rect>& area, const Rect& expected, const char* what) {
  ASSERT_TRUE(area) << what;
  EXPECT_EQ(area->x1, expected.x1) << what;
  EXPECT_EQ(area->y1, expected.y1) << what;
  EXPECT_EQ(area->x2, expected.x2) << what;
  EXPECT_EQ(area->y2, expected.y2) << what;
}

// What a presenter learns after each drawing request: every pixel it wrote,
// cut to the screen, and nothing for a request that wrote none; a filled box
// only where it changed a colour.
TEST(ScreenChanges, HoldEveryPixelEachRequestDrew) {
  const struct {
    const char* what;
    std::function<void(Screen&)> draw;
    std::optional<Rect> changes;
  } cases[] = {
      {"nothing", [](Screen&) {}, std::nullopt},
      {"a pixel", [](Screen& s) { s.Pixel(5, 7, 1); }, Rect{5, 7, 5, 7}},
      {"a pixel off the screen", [](Screen& s) { s.Pixel(640, 7, 1); }, std::nullopt},
      {"a line drawn backwards", [](Screen& s) { s.Line(30, 40, 10, 20, 1); },
       Rect{10, 20, 30, 40}},
      {"a line running off the screen", [](Screen& s) { s.Line(600, 470, 700, 490, 1); },
       Rect{600, 470, 639, 479}},
      {"a box", [](Screen& s) { s.Box(-5, 3, 20, 9, 1); }, Rect{0, 3, 20, 9}},
      {"a filled box to x 640", [](Screen& s) { s.FilledBox(0, 41, 640, 459, 7); },
       Rect{0, 41, 639, 459}},
      {"a filled box in the colour already there", [](Screen& s) { s.FilledBox(5, 5, 50, 50, 0); },
       std::nullopt},
      {"a filled box over a few pixels of another colour",
       [](Screen& s) {
         s.Pixel(20, 30, 3);
         s.Pixel(12, 31, 3);
         // Forgets the two pixels just drawn, so the expected area can come only from the box. The
         // box covers 5 to 50 both ways but recolours just (20, 30) and (12, 31), which span 12,
         // 30 to 20, 31.
         s.TakeChanges();
         s.FilledBox(5, 5, 50, 50, 0);
       },
       Rect{12, 30, 20, 31}},
      {"a circle", [](Screen& s) { s.Circle(100, 100, 10, 4); }, Rect{90, 90, 110, 110}},
      {"a circle over the corner", [](Screen& s) { s.Circle(0, 0, 3, 4); }, Rect{0, 0, 3, 3}},
      {"a clear", [](Screen& s) { s.Clear(); }, Rect{0, 0, 639, 479}},
      {"two far apart",
       [](Screen& s) {
         // There is one area, not a list: it stretches to take in both shapes and the untouched
         // pixels between them.
         s.Pixel(10, 400, 1);
         s.FilledBox(500, 20, 520, 30, 2);
       },
       Rect{10, 20, 520, 400}},
  };
  for (const auto& c : cases) {
    Screen screen;
    // Drops whatever a new screen reports by itself, so that the case "nothing" can expect no
    // area.
    screen.TakeChanges();
    c.draw(screen);
    if (c.changes) {
      ExpectArea(screen.TakeChanges(), *c.changes, c.what);
    } else {
      EXPECT_FALSE(screen.TakeChanges()) << c.what;
    }
    EXPECT_FALSE(screen.TakeChanges()) << c.what << ", taken twice";
  }
}

}  // namespace
}  // namespace kwibo
