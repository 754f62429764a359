// The font file the game ships with.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/pixel_sets.h"
#include "text/draw_text.h"
#include "text/load_font.h"

namespace kwibo::testing {
namespace {

constexpr Colour kInk = vga::kYellow;

class SystemFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(LoadFont(KWIBO_DATA_DIR "/system.cpf", glyphs_), kFontFileBytes);
  }
  static GlyphTable glyphs_;
};

GlyphTable SystemFontTest::glyphs_;

bool HasInk(const std::string& glyph) {
  return glyph.find_first_not_of('\0') != std::string::npos;
}

TEST_F(SystemFontTest, HoldsAGlyphForEveryCharacterTheScreensDraw) {
  for (int code = 0; code < 256; ++code) EXPECT_EQ(glyphs_[code].size(), 16U) << code;
  EXPECT_FALSE(HasInk(glyphs_[' ']));
  for (int code = '!'; code <= '~'; ++code) EXPECT_TRUE(HasInk(glyphs_[code])) << char(code);
  for (const int code : {0x82, 0x10, 0x11}) EXPECT_TRUE(HasInk(glyphs_[code])) << code;
}

TEST_F(SystemFontTest, DigitsLeaveTheBottomRowEmpty) {
  for (int code = '0'; code <= '9'; ++code) EXPECT_EQ(glyphs_[code][15], '\0') << char(code);
}

// 0x82 is the "e" with an acute accent: the same letter below, an accent above.
TEST_F(SystemFontTest, EAcuteIsAnEWithAnAccent) {
  const std::string& e = glyphs_['e'];
  const std::string& e_acute = glyphs_[0x82];
  EXPECT_EQ(e_acute.substr(5), e.substr(5));
  EXPECT_FALSE(HasInk(e.substr(0, 5)));
  EXPECT_TRUE(HasInk(e_acute.substr(0, 5)));
}

// The help pages' navigation bar: dashes at spacing -1 make one unbroken line.
TEST_F(SystemFontTest, DashesAtSpacingMinusOneJoin) {
  Screen screen;
  screen.SetColour(kInk);
  DrawTextAt(screen, glyphs_, "-----", 100, 200, -1, 1);
  const PixelSet ink = PixelsWithColour(screen, kInk);
  ASSERT_FALSE(ink.empty());
  const auto [left, y] = *ink.begin();
  const int right = ink.rbegin()->first;
  EXPECT_EQ(ink, Rectangle(left, y, right, y));
  EXPECT_EQ(right - left + 1, 5 * 7);
}

}  // namespace
}  // namespace kwibo::testing
