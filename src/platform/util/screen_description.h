// ScreenDescription: the screen now shown in words, as the machine is handed it.
#pragma once

#include <string>
#include <vector>

#include "platform/util/geometry.h"

namespace kwibo {

// A place of the screen that takes a click: the area the screen's own hit test
// accepts, in screen pixels, and what a player hears or reads of it, its name
// with its state ("SPELEN", "dobbelsteen 3: vier, vast", "Full-House: 25
// punten").
struct NamedTarget {
  Rect area;
  std::string name;
};

// The screen now shown, in words, as the program describes it at every wait
// for a click, for a player who does not see the picture: a page presents it
// as elements over the picture and a live region, the desktop speaks it. The
// game itself never reads it. Every text is UTF-8 in the player's language.
struct ScreenDescription {
  // The language of every text here, as a language tag: "nl", "en".
  std::string language{};
  // The screen's name: "Hoofdmenu", "Help", "Spel", ...
  std::string title{};
  // What the screen shows besides its targets, in reading order: the status
  // and the totals of the game, the lines of a help page (an example's dice
  // within its line), the dialog's total and question.
  std::vector<std::string> lines{};
  // Every place that takes a click, in reading order: the order Tab follows.
  // Their areas do not overlap.
  std::vector<NamedTarget> targets{};
  // What changed since the last description, in a sentence or a few: on a new
  // screen its name and its lines, after a throw the throw's number and the
  // five values with the kept ones, after a scoring the row, its points and
  // the totals. Empty when the wait follows a click that changed nothing.
  std::string news{};
};

}  // namespace kwibo
