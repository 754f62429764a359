// The scoring rules of the thirteen rows of the sheet.
#include "game/category_rules.h"

#include <algorithm>
#include <initializer_list>

namespace kwibo {
namespace {

// Turns a string of raw die bytes into the points for one row. The upper rows need only the count
// of one face, while the pattern rows work from the counts per face or from the sorted digits of
// the faces shown, so the order of the dice never matters. No state is kept between calls.
constexpr int kFaces = 6;

// How many faces appear exactly `count` times.
int FacesWithCount(const std::string& counts, int count) {
  return static_cast<int>(std::count(counts.begin(), counts.end(), static_cast<char>(count)));
}

// Whether some face appears at least `count` times.
bool SomeFaceAtLeast(const std::string& counts, int count) {
  return std::any_of(counts.begin(), counts.end(), [count](char c) { return c >= count; });
}

bool HoldsAnyOf(const std::string& distinct, std::initializer_list<std::string_view> runs) {
  return std::any_of(runs.begin(), runs.end(),
                     [&](std::string_view run) { return distinct.find(run) != std::string::npos; });
}

}  // namespace

int SumDice(std::string_view dice) {
  int sum = 0;
  for (const char value : dice) sum += static_cast<unsigned char>(value);
  return sum;
}

int CountFace(std::string_view dice, int face) {
  return static_cast<int>(std::count_if(dice.begin(), dice.end(), [face](char value) {
    return static_cast<unsigned char>(value) == face;
  }));
}

std::string CountFaces(std::string_view dice) {
  std::string counts(kFaces, '\0');
  for (int face = 1; face <= kFaces; ++face) {
    // Index 0 belongs to face 1: dice 3, 1, 3, 6, 3 give the bytes 1, 0, 3, 0, 0, 1.
    counts[face - 1] = static_cast<char>(CountFace(dice, face));
  }
  return counts;
}

std::string ListDistinctFaces(std::string_view dice) {
  std::string distinct(5, ' ');
  const std::string counts = CountFaces(dice);
  std::size_t position = 0;
  // Five dice show at most five faces; the bound only matters for longer strings.
  for (int face = 1; face <= kFaces && position < distinct.size(); ++face) {
    if (counts[face - 1] >= 1) distinct[position++] = static_cast<char>('0' + face);
  }
  return distinct;
}

int RowPoints(std::string_view dice, int row) {
  if (row >= 1 && row <= 6) return CountFace(dice, row) * row;
  const std::string counts = CountFaces(dice);
  switch (row) {
    case 7:
      // A higher count also qualifies, and all the dice are added, not just the matching ones: 4,
      // 4, 4, 2, 1 scores 15.
      return SomeFaceAtLeast(counts, 3) ? SumDice(dice) : 0;
    case 8:
      return SomeFaceAtLeast(counts, 4) ? SumDice(dice) : 0;
    case 9:
      // The counts must match exactly, so five equal dice score 0 here.
      return FacesWithCount(counts, 3) == 1 && FacesWithCount(counts, 2) == 1 ? 25 : 0;
    case 10:
      // Repeated faces are already merged and the digits ascend, so a run is a plain substring: 3,
      // 4, 2, 3, 5 lists as "2345 " and scores 30. A run of five contains a run of four and scores
      // here too.
      return HoldsAnyOf(ListDistinctFaces(dice), {"1234", "2345", "3456"}) ? 30 : 0;
    case 11:
      return HoldsAnyOf(ListDistinctFaces(dice), {"12345", "23456"}) ? 40 : 0;
    case 12:
      return FacesWithCount(counts, 5) == 1 ? 50 : 0;
    case 13:
      return SumDice(dice);
    default:
      return 0;
  }
}

}  // namespace kwibo
