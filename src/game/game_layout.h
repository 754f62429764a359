// The game screen's places: the dice, the status box and the two buttons.
#pragma once

#include "game/score_sheet_layout.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The game screen: the score sheet on the left (its own table, included here),
// the dice, the status box and the two buttons on the right.

inline constexpr int kDiceCount = 5;

// Die i (1 to 5) has its top-left corner at (DieX(i), kDieY).
constexpr int DieX(int die) {
  return 42 * die + 376;
}
inline constexpr int kDieY = 80;

// The square that die i (1 to 5) is drawn in, and framed in to show it is held.
constexpr Rect DieSquare(int die) {
  return {DieX(die), kDieY, DieX(die) + 26, kDieY + 26};
}

// The die (1 to 5) whose square holds the click; 0 between, beside and off them.
constexpr int DieAt(Point click) {
  for (int die = 1; die <= kDiceCount; ++die) {
    if (DieSquare(die).Contains(click)) return die;
  }
  return 0;
}

inline constexpr Rect kDiceArea{400, 70, 630, 270};
inline constexpr Rect kStatusBox{401, 170, 629, 269};

inline constexpr Rect kThrowButton{400, 300, 630, 350};
inline constexpr Rect kStopButton{400, 380, 630, 430};

// Both button areas run on to x 640, the right end of the cursor range, past
// the drawn buttons.
inline constexpr Rect kThrowArea{400, 300, 640, 350};
inline constexpr Rect kStopArea{400, 380, 640, 430};

}  // namespace kwibo
