/*
 * Checks that a score becomes text of four characters, padded with blanks on the left, from 0 up
 * to 9999.
 */
#include "game/format_score.h"

#include <gtest/gtest.h>

namespace kwibo::testing {
namespace {

TEST(FormatScore, RightAlignsInFourCharacters) {
  EXPECT_EQ(FormatScore(0), "   0");
  EXPECT_EQ(FormatScore(5), "   5");
  EXPECT_EQ(FormatScore(25), "  25");
  EXPECT_EQ(FormatScore(35), "  35");
  EXPECT_EQ(FormatScore(99), "  99");
  EXPECT_EQ(FormatScore(100), " 100");
  EXPECT_EQ(FormatScore(375), " 375");
  EXPECT_EQ(FormatScore(9999), "9999");
}

TEST(FormatScore, EveryTotalAGameCanReachReadsBackAsItself) {
  for (int n = 0; n <= 375; ++n) {
    const std::string text = FormatScore(n);
    ASSERT_EQ(text.size(), 4u) << n;
    // Past the leading blanks only the plain number may remain: 25 gives two blanks, then "25".
    const auto digits = text.find_first_not_of(' ');
    ASSERT_NE(digits, std::string::npos) << n;
    EXPECT_EQ(text.substr(digits), std::to_string(n)) << n;
  }
}

}  // namespace
}  // namespace kwibo::testing
