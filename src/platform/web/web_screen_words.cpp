// The screen in words, written as JSON for the page.
#include "platform/web/web_screen_words.h"

#include <cstdio>
#include <string_view>

namespace kwibo {
namespace {

// A JSON string. The texts are UTF-8 and go as they are; a quote, a
// backslash and the control characters are escaped.
void AppendString(std::string& json, std::string_view text) {
  json += '"';
  for (const char character : text) {
    if (character == '"' || character == '\\') {
      json.append(1, '\\').append(1, character);
    } else if (static_cast<unsigned char>(character) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
      json += escape;
    } else {
      json += character;
    }
  }
  json += '"';
}

}  // namespace

std::string ScreenDescriptionJson(const ScreenDescription& screen) {
  std::string json = "{\"language\":";
  AppendString(json, screen.language);
  json += ",\"title\":";
  AppendString(json, screen.title);
  json += ",\"lines\":[";
  for (std::size_t i = 0; i < screen.lines.size(); ++i) {
    if (i) json += ',';
    AppendString(json, screen.lines[i]);
  }
  json += "],\"targets\":[";
  for (std::size_t i = 0; i < screen.targets.size(); ++i) {
    const NamedTarget& target = screen.targets[i];
    if (i) json += ',';
    json += "{\"name\":";
    AppendString(json, target.name);
    json += ",\"area\":[" + std::to_string(target.area.x1) + ',' + std::to_string(target.area.y1) +
            ',' + std::to_string(target.area.x2) + ',' + std::to_string(target.area.y2) + "]}";
  }
  json += "],\"news\":";
  AppendString(json, screen.news);
  return json + '}';
}

}  // namespace kwibo
