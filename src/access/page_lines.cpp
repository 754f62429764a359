// A page's texts and example dice sorted into lines as a player reads them.
#include "access/page_lines.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "access/spoken_text.h"

namespace kwibo {
namespace {

// The parts of one line, by the x each starts at.
using LineParts = std::vector<std::pair<int, std::string>>;

// A text's glyphs cover the 16 rows below the y it is drawn at; a die is 27
// pixels high.
constexpr int kGlyphHeight = 16;
constexpr int kDieSize = 27;

// The parts of a text that two or more blanks set apart, each at its own x.
void AddTextParts(const PlacedText& placed, LineParts& parts) {
  const int advance = 8 * placed.scale + placed.spacing;
  const std::string_view text = placed.text;
  std::size_t at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    std::size_t end = text.find("  ", at);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(placed.at.x + advance * static_cast<int>(at),
                       SpokenText(text.substr(at, end - at)));
    at = end;
  }
}

std::string DiceInWords(const ExampleThrow& example) {
  std::string words;
  for (const int value : example.dice) {
    if (!words.empty()) words += ", ";
    words += std::to_string(value);
  }
  return words;
}

}  // namespace

std::vector<std::string> PageLines(std::span<const PlacedText> texts,
                                   std::span<const ExampleThrow> examples) {
  std::map<int, LineParts> lines;  // by the y they are drawn at
  for (const PlacedText& text : texts) {
    if (text.text.find_first_not_of(' ') != std::string_view::npos) {
      AddTextParts(text, lines[text.at.y]);
    }
  }
  for (const ExampleThrow& example : examples) {
    // The line whose glyphs lie within the dice's height, or a line of their own.
    int y = example.first_die.y;
    for (const auto& [line_y, parts] : lines) {
      const int top = example.first_die.y;
      if (line_y + 1 >= top && line_y + kGlyphHeight < top + kDieSize) {
        y = line_y;
      }
    }
    lines[y].emplace_back(example.first_die.x, DiceInWords(example));
  }
  std::vector<std::string> read;
  for (auto& [y, parts] : lines) {
    std::sort(parts.begin(), parts.end());
    std::string line;
    for (const auto& [x, part] : parts) {
      if (!line.empty()) line += ' ';
      line += part;
    }
    read.push_back(std::move(line));
  }
  return read;
}

}  // namespace kwibo
