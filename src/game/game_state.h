// The state of one game, in the original's variables.
#pragma once

#include <string>

namespace kwibo {

// The state of one game. The flag strings hold one "0"/"1" character per die or
// per row; DiceString holds the die values as the raw bytes 1 to 6.
struct GameState {
  std::string DiceString;          // empty until the first throw of the run
  std::string HoldMask = "11111";  // "1": the die is thrown by the next throw
  std::string UsedRows = "0000000000000";
  int ThrowCount = 0;  // throws made in this turn, 0 to 3
  int UpperSum = 0;
  int UpperTotal = 0;
  int LowerSum = 0;
  int GrandTotal = 0;
};

}  // namespace kwibo
