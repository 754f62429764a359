// GameWaits: told as the game screen and its dialog begin each wait for a click.
#pragma once

namespace kwibo {

// Told as the game screen begins each wait for a click, for whoever puts the
// screen in words (src/access/). The game plays the same whether or not
// anyone is told.
class GameWaits {
 public:
  virtual ~GameWaits() = default;
  // Between the clicks of a turn.
  virtual void TurnWaits() = 0;
  // In the end-of-game dialog.
  virtual void DialogWaits() = 0;
};

}  // namespace kwibo
