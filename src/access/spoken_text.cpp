// Drawn texts turned into the words a player hears.
#include "access/spoken_text.h"

#include "text/code_page_437.h"

namespace kwibo {
namespace {

// Turns drawn code page 437 text into UTF-8 with its blanks folded, and joins sentences into one
// string; the mark test reads back(), so Sentences skips empty strings before calling it.
bool EndsInAMark(std::string_view sentence) {
  const char last = sentence.back();
  return last == '.' || last == '!' || last == '?' || last == ':';
}

}  // namespace

std::string SpokenText(std::string_view drawn) {
  std::string spoken;
  for (const char c : Utf8FromCp437(drawn)) {
    // A blank with nothing before it is dropped too, so only one trailing blank can remain.
    if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
    spoken.push_back(c);
  }
  if (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  return spoken;
}

std::string Sentences(const std::vector<std::string>& sentences) {
  std::string said;
  for (const std::string& sentence : sentences) {
    if (sentence.empty()) continue;
    if (!said.empty()) said += ' ';
    said += sentence;
    if (!EndsInAMark(sentence)) said += '.';
  }
  return said;
}

}  // namespace kwibo
