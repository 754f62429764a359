/*
 * Builds a JavaScript assignment that gives the page an array with one object for each language.
 * PageLanguages walks the program's list in its own order and puts every value through Quoted,
 * while keys and layout are fixed text.
 */
#include "language_words/page_languages.h"

#include <cstdio>
#include <string_view>

#include "app/languages.h"
#include "text/code_page_437.h"

namespace kwibo::tools {
namespace {

// A JavaScript string of a code page 437 text; every character beyond ASCII
// as an escape, so the script reads the same in any encoding it is served in.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char code : text) {
    // Without the cast, a signed char would index below the table: byte 0x82 is entry 130, not
    // -126.
    const char32_t character = kCp437Characters[static_cast<unsigned char>(code)];
    // Tested before the printable range, which holds both and would let them end the literal or
    // start an escape.
    if (character == '\'' || character == '\\') {
      quoted.append(1, '\\').append(1, static_cast<char>(character));
    } else if (character >= 0x20 && character < 0x7F) {
      quoted += static_cast<char>(character);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(character));
      quoted += escape;
    }
  }
  return quoted + "'";
}

}  // namespace

std::string PageLanguages() {
  std::string script =
      "// The game's languages, the default first, with the page's words in each\n"
      "// (`words` by the id of the element that shows them); written by the build\n"
      "// from the program's own list (tools/language_words).\n"
      "Module.kwiboPage.languages = [\n";
  for (const Language& language : Languages()) {
    const PageWords& words = language.texts.page;
    // A missing text gives '', so each object keeps all its keys.
    script += "  {\n    code: " + Quoted(language.code) +
              ",\n    words: {fullscreen: " + Quoted(words.full_screen) +
              ", again: " + Quoted(words.play_again) +
              ",\n            turn: " + Quoted(words.turn_device) +
              "},\n    languages: " + Quoted(words.languages) +
              ",\n    title: " + Quoted(words.in_this_language) +
              ",\n    description: " + Quoted(words.description) +
              ",\n    picture: " + Quoted(words.picture) + ",\n  },\n";
  }
  return script + "];\n";
}

}  // namespace kwibo::tools
