#include "text/draw_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/pixel_sets.h"

namespace kwibo::testing {
namespace {

constexpr Colour kInk = vga::kYellow;
constexpr Colour kPaper = vga::kLightGrey;

// "A" as it looks, top row first, with a mark in the corners of the bottom row.
// clang-format off
constexpr std::array<std::string_view, 16> kLetterA = {
    "........",
    "........",
    "...#....",
    "..###...",
    ".##.##..",
    "##...##.",
    "##...##.",
    "#######.",
    "##...##.",
    "##...##.",
    "##...##.",
    "##...##.",
    "........",
    "........",
    "........",
    "#......#",
};
// clang-format on

std::string Encode(const std::array<std::string_view, 16>& rows) {
  std::string glyph;
  for (const std::string_view row : rows) {
    unsigned byte = 0;
    for (const char pixel : row) byte = byte << 1 | (pixel == '#' ? 1U : 0U);
    glyph += static_cast<char>(byte);
  }
  return glyph;
}

// 'A' the letter; 'b' one bit, column 2 of row 3; '#' every bit; '-' columns
// 1 to 7 of row 8; 'p' a power of two in three of the four 4-byte groups;
// code 1 an empty entry and code 2 a glyph without ink.
GlyphTable TestGlyphs() {
  GlyphTable glyphs;
  glyphs['A'] = Encode(kLetterA);
  glyphs['b'] = std::string(16, '\0');
  glyphs['b'][2] = '\x40';
  glyphs['#'] = std::string(16, '\xFF');
  glyphs['-'] = std::string(16, '\0');
  glyphs['-'][7] = '\xFE';
  glyphs['p'] = std::string(16, '\0');
  glyphs['p'][3] = '\x80';   // group 0 is 128: row 4, column 1
  glyphs['p'][7] = '\x01';   // group 1 is 1: row 8, column 8
  glyphs['p'][12] = '\x80';  // group 3 is 2^31: row 13, column 1
  glyphs[2] = std::string(16, '\0');
  return glyphs;
}

// The letter's pixels with its cell's set bit (c, r) mapped to the rectangle
// from (x0 + S(c - 1), y0 + S(r - 1)) to (x0 + Sc, y0 + Sr); at scale 1 the
// single pixel (x0 + c, y0 + r).
PixelSet LetterA(int x0, int y0, int scale) {
  PixelSet pixels;
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 8; ++c) {
      if (kLetterA[r - 1][c - 1] != '#') continue;
      const PixelSet cell = scale == 1 ? PixelSet{{x0 + c, y0 + r}}
                                       : Rectangle(x0 + scale * (c - 1), y0 + scale * (r - 1),
                                                   x0 + scale * c, y0 + scale * r);
      pixels.insert(cell.begin(), cell.end());
    }
  }
  return pixels;
}

PixelSet Union(const std::vector<PixelSet>& parts) {
  PixelSet pixels;
  for (const PixelSet& part : parts) pixels.insert(part.begin(), part.end());
  return pixels;
}

using enum TextOrientation;

struct DrawCase {
  const char* name;
  std::string_view text;
  int x, y, spacing, scale;
  TextOrientation orientation;
  PixelSet ink;
  int x_after;
};

// Test names say enough; keep gtest from dumping the bytes of a case.
void PrintTo(const DrawCase& test, std::ostream* out) {
  *out << test.name;
}

class DrawTextTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawTextTest, InksExactlyThesePixelsAndMovesThePen) {
  const DrawCase& test = GetParam();
  Screen screen;
  screen.FilledBox(0, 0, 639, 479, kPaper);
  screen.SetColour(kInk);
  int x = test.x;
  DrawText(screen, TestGlyphs(), test.text, x, test.y, test.spacing, test.scale, test.orientation);
  EXPECT_EQ(PixelsWithColour(screen, kInk), test.ink);
  // The background shows through everywhere else.
  EXPECT_EQ(PixelsWithColour(screen, kPaper).size(),
            std::size_t{Screen::kWidth * Screen::kHeight} - test.ink.size());
  EXPECT_EQ(x, test.x_after);
  EXPECT_EQ(screen.colour(), kInk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextTest,
    ::testing::Values(
        // Upright "A" at (100, 50): scale 1 inside x 101..108, y 51..66; scale
        // 2 as 3x3 squares 2 apart, starting at the pen itself.
        DrawCase{"LetterScale1", "A", 100, 50, 1, 1, kUpright, LetterA(100, 50, 1), 109},
        DrawCase{"LetterScale2", "A", 100, 50, 1, 2, kUpright, LetterA(100, 50, 2), 117},
        // A full glyph: the cell of each orientation; a full row is 8S + 1 wide.
        DrawCase{"FullUpright", "#", 100, 50, 0, 1, kUpright, Rectangle(101, 51, 108, 66), 108},
        DrawCase{"FullTurnedRight", "#", 100, 50, 0, 1, kTurnedRight, Rectangle(34, 101, 49, 108),
                 108},
        DrawCase{"FullTurnedLeft", "#", 100, 50, 0, 1, kTurnedLeft, Rectangle(51, 100, 66, 107),
                 -92},
        DrawCase{"FullUpsideDown", "#", 100, 50, 0, 1, kUpsideDown, Rectangle(100, 50, 107, 65),
                 -92},
        DrawCase{"FullScale2", "#", 100, 50, 0, 2, kUpright, Rectangle(100, 50, 116, 82), 116},
        DrawCase{"FullScale3", "#", 100, 50, 0, 3, kUpright, Rectangle(100, 50, 124, 98), 124},
        // One bit, column 2 of row 3, shows which way each orientation turns.
        DrawCase{"BitUpright", "b", 100, 50, 0, 1, kUpright, {{102, 53}}, 108},
        DrawCase{"BitTurnedRight", "b", 100, 50, 0, 1, kTurnedRight, {{47, 102}}, 108},
        DrawCase{"BitTurnedLeft", "b", 100, 50, 0, 1, kTurnedLeft, {{53, 106}}, -92},
        DrawCase{"BitUpsideDown", "b", 100, 50, 0, 1, kUpsideDown, {{106, 63}}, -92},
        DrawCase{
            "BitOrientation4IsUpright", "b", 100, 50, 0, 1, TextOrientation{4}, {{102, 53}}, 108},
        DrawCase{"BitOrientationMinus1IsUpright",
                 "b",
                 100,
                 50,
                 0,
                 1,
                 TextOrientation{-1},
                 {{102, 53}},
                 108},
        DrawCase{"BitUprightScale2", "b", 100, 50, 0, 2, kUpright, Rectangle(102, 54, 104, 56),
                 116},
        DrawCase{"BitTurnedRightScale2", "b", 100, 50, 0, 2, kTurnedRight,
                 Rectangle(44, 102, 46, 104), 116},
        DrawCase{"BitTurnedLeftScale2", "b", 100, 50, 0, 2, kTurnedLeft,
                 Rectangle(54, 112, 56, 114), -84},
        // Upside down, each square reaches S pixels above corner 2.
        DrawCase{"BitUpsideDownScale2", "b", 100, 50, 0, 2, kUpsideDown,
                 Rectangle(112, 74, 114, 76), -84},
        // Two characters: down the screen, up the screen, and leftwards.
        DrawCase{"TwoTurnedRight", "bb", 100, 50, 0, 1, kTurnedRight, {{47, 102}, {47, 110}}, 116},
        DrawCase{
            "TwoTurnedLeftSpacing2", "bb", 100, 50, 2, 1, kTurnedLeft, {{53, 118}, {53, 108}}, -80},
        DrawCase{
            "TwoUpsideDownSpacing2", "bb", 100, 50, 2, 1, kUpsideDown, {{118, 63}, {108, 63}}, -80},
        // W = n(s + 8)S = 40 here, not the advance n(8S + s) = 36.
        DrawCase{"TwoUpsideDownScale2Spacing2", "bb", 100, 50, 2, 2, kUpsideDown,
                 Union({Rectangle(136, 74, 138, 76), Rectangle(118, 74, 120, 76)}), -64},
        // Groups that are exact powers of two light one pixel each.
        DrawCase{
            "PowersOfTwo", "p", 100, 50, 0, 1, kUpright, {{101, 54}, {108, 58}, {101, 63}}, 108},
        // Spacing -1 joins the dashes into one line.
        DrawCase{"DashesSpacingMinus1", "---", 0, 100, -1, 1, kUpright, Rectangle(1, 108, 21, 108),
                 21},
        // Empty entries and inkless glyphs draw nothing but still advance.
        DrawCase{"NoInkStillAdvances", "\x01\x02\x01", 100, 50, 3, 2, kUpright, {}, 157},
        DrawCase{"NoInkStillAdvancesTurned", "\x01\x02\x01", 100, 50, 3, 2, kTurnedLeft, {}, -43},
        // At the edges the text is clipped, never wrapped.
        DrawCase{"ClippedRight", "##", 628, 50, 0, 1, kUpright, Rectangle(629, 51, 639, 66), 644},
        DrawCase{"ClippedBottomRight", "#", 636, 470, 0, 1, kUpright, Rectangle(637, 471, 639, 479),
                 644},
        DrawCase{"ClippedTopLeft", "#", -4, -8, 0, 1, kUpright, Rectangle(0, 0, 4, 8), 4},
        DrawCase{"ClippedScale2", "#", 630, 470, 0, 2, kUpright, Rectangle(630, 470, 639, 479),
                 646},
        DrawCase{"ClippedTurnedRight", "#", 100, 5, 0, 1, kTurnedRight, Rectangle(0, 101, 4, 108),
                 108},
        DrawCase{"ClippedUpsideDownLeft", "#", -4, 470, 0, 1, kUpsideDown,
                 Rectangle(0, 470, 3, 479), 12}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(DrawTextEmptyTest, DrawsNothingAndNegatesXOnlyWhenTurned) {
  const std::pair<TextOrientation, int> cases[] = {
      {TextOrientation::kUpright, 100},
      {TextOrientation::kTurnedRight, 100},
      {TextOrientation::kTurnedLeft, -100},
      {TextOrientation::kUpsideDown, -100},
      {TextOrientation{4}, 100},
  };
  for (const auto& [orientation, x_after] : cases) {
    Screen screen;
    const auto generation = screen.generation();
    int x = 100;
    DrawText(screen, TestGlyphs(), "", x, 50, 1, 2, orientation);
    EXPECT_EQ(x, x_after) << static_cast<int>(orientation);
    EXPECT_EQ(screen.generation(), generation) << static_cast<int>(orientation);
  }
}

TEST(BytesToNumberTest, ReadsBigEndian) {
  const std::pair<std::string_view, double> cases[] = {
      {"", 0},
      {std::string_view("\0", 1), 0},
      {"\x01", 1},
      {std::string_view("\x01\0", 2), 256},
      {std::string_view("\x80\0\0\0", 4), 2147483648.0},
      {"\xFF\xFF\xFF\xFF", 4294967295.0},
      {"\x12\x34", 0x1234},
  };
  for (const auto& [bytes, number] : cases) EXPECT_EQ(BytesToNumber(bytes), number);
}

TEST(NumberToBitsTest, WritesDigitsWithoutLeadingZeros) {
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {1, "1"},
      {2, "10"},
      {5, "101"},
      {128, "10000000"},
      {255, "11111111"},
      {256, "100000000"},
      {2147483648.0, "1" + std::string(31, '0')},
      {4294967295.0, std::string(32, '1')},
      {4294967296.0, "1" + std::string(32, '0')},
  };
  for (const auto& [number, bits] : cases) EXPECT_EQ(NumberToBits(number), bits) << number;
}

}  // namespace
}  // namespace kwibo::testing
