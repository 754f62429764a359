#pragma once

#include "platform/geometry.h"
#include "text/draw_button.h"

namespace kwibo {

inline constexpr int kDiceCount = 5;
inline constexpr int kRowCount = 13;

// Die i (1 to 5) has its top-left corner at (DieX(i), kDieY).
constexpr int DieX(int die) {
  return 42 * die + 376;
}
inline constexpr int kDieY = 80;

// The die (1 to 5) whose square spans column x; 0 between and beside them.
constexpr int DieAt(int x) {
  for (int die = 1; die <= kDiceCount; ++die) {
    if (x >= DieX(die) && x <= DieX(die) + 26) return die;
  }
  return 0;
}

inline constexpr Area kSheet{10, 70, 340, 432};
inline constexpr Area kDiceArea{400, 70, 630, 270};
inline constexpr Area kStatusBox{401, 170, 629, 269};

inline constexpr Button kThrowButton{400, 300, 630, 350, "DOBBELLEN", 435, 310, 2, 2};
inline constexpr Button kStopButton{400, 380, 630, 430, "STOPPEN", 455, 390, 2, 2};

// Both button areas run on to x 640, the right end of the cursor range, past
// the drawn buttons.
inline constexpr Area kThrowArea{400, 300, 640, 350};
inline constexpr Area kStopArea{400, 380, 640, 430};
inline constexpr Area kDiceRow{418, 80, 626, 106};

// "DOE EEN WORP" asks for the first throw of a turn.
inline constexpr int kAskX = 410;
inline constexpr int kStatusY = 180;

// Every number on the sheet is drawn from this column.
inline constexpr int kScoreX = 300;

}  // namespace kwibo
