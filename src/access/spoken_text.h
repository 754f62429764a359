// Drawn texts as a player hears them: UTF-8, blanks folded, sentences closed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kwibo {

// A drawn text (code page 437 bytes for the program's font) as a player hears
// or reads it: UTF-8, each run of blanks one blank, none at either end. The
// blanks that place a drawn text ("U HEEFT  87 PUNTEN") say nothing.
std::string SpokenText(std::string_view drawn);

// Sentences one after another, each closed with a full stop unless it ends in
// a mark of its own; empty ones are left out.
std::string Sentences(const std::vector<std::string>& sentences);

}  // namespace kwibo
