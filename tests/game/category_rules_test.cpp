/*
 * The scoring functions take five dice as a string of raw byte values and a row number from 1 to
 * 13. A table of throws checks every row against each throw, so a row that must give nothing is
 * tested as closely as one that scores.
 */
#include "game/category_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kwibo::testing {
namespace {

// A die of 3 becomes the byte 3, not the character '3'.
std::string Dice(std::array<int, 5> values) {
  std::string dice;
  for (const int value : values) dice += static_cast<char>(value);
  return dice;
}

// For 2 2 5 5 5, row 2 gives 4 and row 5 gives 15, three of a kind and chance give the sum 19, and
// full house gives 25. Five equal dice earn no full house, and straights count in any order.
TEST(RowPoints, EveryRowScoresTheDiceByItsRule) {
  const struct {
    std::array<int, 5> dice;
    // Rows 1 to 13: six upper rows, three of a kind, four of a kind, full
    // house, small straight, large straight, five of a kind, chance.
    std::array<int, 13> points;
  } cases[] = {
      {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30, 30, 30, 0, 0, 0, 50, 30}},
      {{1, 1, 1, 1, 1}, {5, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 50, 5}},
      {{2, 2, 5, 5, 5}, {0, 4, 0, 0, 15, 0, 19, 0, 25, 0, 0, 0, 19}},
      {{3, 3, 3, 2, 2}, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 0, 13}},
      {{3, 3, 3, 3, 1}, {1, 0, 12, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13}},
      {{1, 1, 2, 2, 3}, {2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
      {{1, 2, 3, 4, 4}, {1, 2, 3, 8, 0, 0, 0, 0, 0, 30, 0, 0, 14}},
      {{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19}},
      {{5, 2, 4, 3, 2}, {0, 4, 3, 4, 5, 0, 0, 0, 0, 30, 0, 0, 16}},
      {{6, 2, 4, 3, 5}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
      {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}},
      {{1, 2, 3, 5, 6}, {1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 17}},
      {{2, 3, 4, 6, 6}, {0, 2, 3, 4, 0, 12, 0, 0, 0, 0, 0, 0, 21}},
      {{4, 4, 4, 4, 6}, {0, 0, 0, 16, 0, 6, 22, 22, 0, 0, 0, 0, 22}},
  };
  for (const auto& c : cases) {
    const std::string dice = Dice(c.dice);
    for (int row = 1; row <= 13; ++row) {
      EXPECT_EQ(RowPoints(dice, row), c.points[static_cast<std::size_t>(row - 1)])
          << "dice " << c.dice[0] << c.dice[1] << c.dice[2] << c.dice[3] << c.dice[4] << ", row "
          << row;
    }
  }
}

// Five sixes score in rows 6, 7, 8, 12 and 13, so zero here can only come from the row number.
TEST(RowPoints, NoRowOutsideTheSheetScores) {
  EXPECT_EQ(RowPoints(Dice({6, 6, 6, 6, 6}), 0), 0);
  EXPECT_EQ(RowPoints(Dice({6, 6, 6, 6, 6}), 14), 0);
}

TEST(DiceHelpers, CountAndListTheFacesShown) {
  const std::string dice = Dice({3, 1, 3, 6, 3});
  EXPECT_EQ(SumDice(dice), 16);
  EXPECT_EQ(CountFace(dice, 3), 3);
  EXPECT_EQ(CountFace(dice, 2), 0);
  // Byte i counts face i + 1. The explicit length is needed because the text holds zero bytes,
  // which would otherwise end it early.
  EXPECT_EQ(CountFaces(dice), std::string("\x01\x00\x03\x00\x00\x01", 6));
  // Unlike the dice, this list holds digit characters, ascending and padded with spaces to five.
  EXPECT_EQ(ListDistinctFaces(dice), "136  ");
  EXPECT_EQ(ListDistinctFaces(Dice({4, 4, 4, 4, 4})), "4    ");
  EXPECT_EQ(ListDistinctFaces(Dice({6, 2, 4, 3, 5})), "23456");
}

}  // namespace
}  // namespace kwibo::testing
