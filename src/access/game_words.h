// The game screen and its dialog in words: targets, lines and the news of a turn.
#pragma once

#include <array>
#include <string>

#include "game/game_state.h"
#include "game/score_sheet_layout.h"
#include "platform/util/screen_description.h"
#include "text/program_texts.h"

namespace kwibo {

// The game screen and its dialog in words, from the game's state.

// The points written in each scored row of the sheet, rows 1 to 13 at 0 to
// 12; the game keeps only whether a row is used, the sheet shows them.
using SheetPoints = std::array<int, kRowCount>;

// The game screen between clicks: its status first, then the totals the sheet
// shows; the rows of the sheet, the dice, then the two buttons.
ScreenDescription DescribeGameScreen(const ProgramTexts& texts, const GameState& state,
                                     const SheetPoints& points);
// The dialog over the full sheet: its lines, then "JA" and "NEE".
ScreenDescription DescribeDialog(const ProgramTexts& texts, const GameState& state);

// After a throw: its number and the five values, the kept ones marked.
std::string ThrowNews(const ProgramTexts& texts, const GameState& state);
// After a click on die 1 to 5: the die, its value and whether it is kept now.
std::string HoldNews(const ProgramTexts& texts, const GameState& state, int die);
// After a scoring: the row, its points and the totals.
std::string ScoringNews(const ProgramTexts& texts, const GameState& state, int row, int points);

}  // namespace kwibo
