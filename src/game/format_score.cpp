// FormatScore: a score in four characters, right-aligned.
#include "game/format_score.h"

namespace kwibo {

std::string FormatScore(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace kwibo
