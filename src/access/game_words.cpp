// The game screen and its dialog put in words from the game's state.
#include "access/game_words.h"

#include <string_view>
#include <vector>

#include "access/spoken_text.h"
#include "game/end_of_game.h"
#include "game/format_score.h"
#include "game/game_layout.h"

namespace kwibo {
namespace {

// Builds a fresh string from copies of its three parts, so calls can be nested and fed temporaries
// such as the result of SpokenText or std::to_string.
std::string Joined(std::string_view a, std::string_view separator, std::string_view b) {
  return std::string(a).append(separator).append(b);
}

// Dice count from 1 here and the mask from 0. A '0' in the mask means the die stays on the table:
// "10101" keeps dice 2 and 4 and throws 1, 3 and 5.
bool Kept(const GameState& state, int die) {
  return state.HoldMask[static_cast<std::size_t>(die - 1)] == '0';
}

// Rows count from 1, so row 13 is the character at 12; only '1' counts as used.
bool Used(const GameState& state, int row) {
  return state.UsedRows[static_cast<std::size_t>(row - 1)] == '1';
}

// Both ends belong to the range, and a range whose first row lies past its last gives false.
bool AnyUsed(const GameState& state, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) {
    if (Used(state, row)) return true;
  }
  return false;
}

// Before the first throw of a turn the dice show six, whatever the last
// throw was.
std::string FaceOf(const ProgramTexts& texts, const GameState& state, int die) {
  // DiceString holds each value as a raw byte, not as a digit: a three is the byte 3, not the
  // character '3'. At throw count 0 the string isn't read at all, so it need not hold five values
  // yet.
  const int value =
      state.ThrowCount == 0
          ? 6
          : static_cast<unsigned char>(state.DiceString[static_cast<std::size_t>(die - 1)]);
  // The value must lie from 1 up to the number of faces; a 0 would wrap round to a huge index.
  return SpokenText(texts.spoken.faces[static_cast<std::size_t>(value - 1)]);
}

// Die 2 showing a four and kept becomes the die word, "2: ", the word for four, then ", " and the
// word for kept.
std::string DieName(const ProgramTexts& texts, const GameState& state, int die) {
  const SpokenWords& words = texts.spoken;
  std::string name = Joined(Joined(SpokenText(words.die), " ", std::to_string(die)), ": ",
                            FaceOf(texts, state, die));
  if (Kept(state, die)) name = Joined(name, ", ", SpokenText(words.kept));
  return name;
}

std::string Points(const SpokenWords& words, int points) {
  // Only exactly 1 takes the singular; a row scored with 0 says the plural.
  return Joined(std::to_string(points), " ", SpokenText(points == 1 ? words.point : words.points));
}

std::string RowLabel(const ProgramTexts& texts, int row) {
  return SpokenText(texts.row_labels[static_cast<std::size_t>(row - 1)].left.text);
}

// An open row explains its rule, a used one gives its points. The points entry is read for used
// rows only, so what it holds for an open row is never spoken.
std::string RowName(const ProgramTexts& texts, const GameState& state, const SheetPoints& points,
                    int row) {
  const SpokenWords& words = texts.spoken;
  const auto at = static_cast<std::size_t>(row - 1);
  if (Used(state, row)) {
    return Joined(RowLabel(texts, row), ": ",
                  Joined(SpokenText(words.scored), ", ", std::to_string(points[at])));
  }
  return Joined(RowLabel(texts, row), ": ", SpokenText(words.row_rules[at]));
}

std::string StatusText(const ProgramTexts& texts, const GameState& state) {
  if (state.ThrowCount == 0) return SpokenText(texts.ask_for_throw.text);
  return SpokenText(texts.throw_number.With(std::to_string(state.ThrowCount)));
}

// The enumerator is itself the index, so total_labels must stand in the order of SheetTotal.
std::string TotalLine(const ProgramTexts& texts, SheetTotal total, int value) {
  const PlacedText& label = texts.total_labels[static_cast<std::size_t>(total)].left;
  return Joined(SpokenText(label.text), ": ", std::to_string(value));
}

// The totals the sheet shows: those of a section once a row of it is scored,
// the bonus once earned. The upper total written again above the grand total
// is said once.
std::vector<std::string> TotalLines(const ProgramTexts& texts, const GameState& state) {
  std::vector<std::string> lines;
  // Asks which rows are used, not whether a sum is above 0, so a section whose only score is 0
  // still has its totals read.
  const bool upper = AnyUsed(state, 1, kUpperRowCount);
  const bool lower = AnyUsed(state, kUpperRowCount + 1, kRowCount);
  if (upper) {
    lines.push_back(TotalLine(texts, SheetTotal::kUpperSum, state.UpperSum));
    // The state has no bonus of its own here: it is the difference of the two totals. With 60 and
    // 60 there is no bonus line; with 65 and 100 it would say 35.
    if (state.UpperTotal > state.UpperSum) {
      lines.push_back(TotalLine(texts, SheetTotal::kBonus, state.UpperTotal - state.UpperSum));
    }
    lines.push_back(TotalLine(texts, SheetTotal::kUpperTotal, state.UpperTotal));
  }
  if (lower) lines.push_back(TotalLine(texts, SheetTotal::kLowerSum, state.LowerSum));
  if (upper || lower) lines.push_back(TotalLine(texts, SheetTotal::kGrandTotal, state.GrandTotal));
  return lines;
}

}  // namespace

// The status must stay the first line, since ScreenNarrator::TurnWaits takes lines.front() as the
// status for its news.
ScreenDescription DescribeGameScreen(const ProgramTexts& texts, const GameState& state,
                                     const SheetPoints& points) {
  ScreenDescription screen{.title = SpokenText(texts.spoken.game),
                           .lines = {StatusText(texts, state)}};
  // The loop keeps the returned vector alive until it ends, so its strings can be moved out
  // instead of copied.
  for (std::string& line : TotalLines(texts, state)) screen.lines.push_back(std::move(line));
  for (int row = 1; row <= kRowCount; ++row) {
    screen.targets.push_back({SheetRow(row).click_band, RowName(texts, state, points, row)});
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    screen.targets.push_back({DieSquare(die), DieName(texts, state, die)});
  }
  screen.targets.push_back({kThrowArea, SpokenText(texts.throw_button.text)});
  screen.targets.push_back({kStopArea, SpokenText(texts.stop_button.text)});
  return screen;
}

ScreenDescription DescribeDialog(const ProgramTexts& texts, const GameState& state) {
  return {.title = SpokenText(texts.spoken.dialog),
          .lines = {SpokenText(texts.final_score.With(FormatScore(state.GrandTotal))),
                    SpokenText(texts.score_reached.text), SpokenText(texts.play_again.text)},
          .targets = {{kYesArea, SpokenText(texts.yes_button.text)},
                      {kNoArea, SpokenText(texts.no_button.text)}}};
}

// A throw of 3 and 5 with the second die kept begins "three, five (kept)", in the words of the
// language. Parentheses tie the mark to its die, as commas already part the dice.
std::string ThrowNews(const ProgramTexts& texts, const GameState& state) {
  std::string values;
  for (int die = 1; die <= kDiceCount; ++die) {
    if (!values.empty()) values += ", ";
    values += FaceOf(texts, state, die);
    if (Kept(state, die)) values = Joined(values, " (", SpokenText(texts.spoken.kept)) + ")";
  }
  return Sentences({Joined(StatusText(texts, state), ": ", values)});
}

// DieName already ends in the word for kept, so only a released die needs a word added.
std::string HoldNews(const ProgramTexts& texts, const GameState& state, int die) {
  const std::string name = DieName(texts, state, die);
  return Sentences(
      {Kept(state, die) ? name : Joined(name, ", ", SpokenText(texts.spoken.released))});
}

// Expects the state after the scoring: the row must be marked used and the sums updated, or the
// totals read out would leave it out. Points and totals go to Sentences as two separate entries.
std::string ScoringNews(const ProgramTexts& texts, const GameState& state, int row, int points) {
  std::string totals;
  for (const std::string& line : TotalLines(texts, state)) {
    totals = totals.empty() ? line : Joined(totals, ", ", line);
  }
  return Sentences({Joined(RowLabel(texts, row), ": ", Points(texts.spoken, points)), totals});
}

}  // namespace kwibo
