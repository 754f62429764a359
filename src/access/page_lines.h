// A page of texts and example dice in reading order, line by line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/draw_text.h"
#include "text/example_throw.h"

namespace kwibo {

// A page of texts and example dice (a help page, the info screen) as a player
// reads it: line by line from the top, and within a line left to right, each
// part of a text that blanks set apart (the "cq." far right of "Voorbeeld:")
// and each example's dice ("3, 5, 3, 6, 3") where they stand. An example
// belongs to the line its dice straddle. Empty texts say nothing.
std::vector<std::string> PageLines(std::span<const PlacedText> texts,
                                   std::span<const ExampleThrow> examples);

}  // namespace kwibo
