// FormatScore: a score as the sheet writes it.
#pragma once

#include <string>

namespace kwibo {

// A score as every number on the sheet is written: right-aligned in four
// characters, blanks in front ("   0", "  35", " 375").
std::string FormatScore(int n);

}  // namespace kwibo
