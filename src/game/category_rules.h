// The scoring rules of the thirteen rows of the sheet.
#pragma once

#include <string>
#include <string_view>

namespace kwibo {

// The scoring rules of the thirteen sheet rows. A dice string holds one die
// value per character as the raw byte 1 to 6.

// The sum of the die values.
int SumDice(std::string_view dice);

// How many dice show face.
int CountFace(std::string_view dice, int face);

// Character k (from 1) holds, as the byte 0 to 5, how many dice show face k.
std::string CountFaces(std::string_view dice);

// The digit characters of the faces shown, in ascending order, padded with
// blanks to five characters: 3, 1, 3, 6, 3 gives "136  ".
std::string ListDistinctFaces(std::string_view dice);

// The points the dice score in row 1 to 13; 0 for any other row.
int RowPoints(std::string_view dice, int row);

}  // namespace kwibo
