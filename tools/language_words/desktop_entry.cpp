#include "language_words/desktop_entry.h"

#include <cctype>
#include <string>

#include "app/languages.h"
#include "text/code_page_437.h"

namespace kwibo::tools {
namespace {

constexpr std::string_view kUntagged = "en";

// KEY=value, or KEY[code]=value for a language but the untagged one.
std::string Entry(std::string_view key, std::string_view code, std::string_view value) {
  std::string line(key);
  if (code != kUntagged) line.append("[").append(code).append("]");
  return line.append("=").append(Utf8FromCp437(value)).append("\n");
}

// The key in every language that has a value for it, the untagged first.
template <typename ValueOf>
std::string Translated(std::string_view key, ValueOf value_of) {
  std::string lines;
  if (const Language* untagged = LanguageNamed(kUntagged)) {
    if (const std::string_view value = value_of(*untagged); !value.empty()) {
      lines += Entry(key, kUntagged, value);
    }
  }
  for (const Language& language : Languages()) {
    if (language.code == kUntagged) continue;
    if (const std::string_view value = value_of(language); !value.empty()) {
      lines += Entry(key, language.code, value);
    }
  }
  return lines;
}

std::string Words() {
  return Translated("GenericName",
                    [](const Language& language) { return language.texts.desktop.generic_name; }) +
         Translated("Comment",
                    [](const Language& language) { return language.texts.desktop.comment; }) +
         Translated("Keywords",
                    [](const Language& language) { return language.texts.desktop.keywords; });
}

// The action's group name: the language's name, in lower case.
std::string ActionName(const Language& language) {
  std::string name(language.name);
  for (char& letter : name) {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return name;
}

// How the language offers to play in the one of the code; empty where it does not.
std::string_view PlayIn(const Language& language, std::string_view code) {
  for (const PlayInWords& play_in : language.texts.desktop.play_in) {
    if (play_in.code == code) return play_in.words;
  }
  return {};
}

std::string Actions() {
  std::string list = "Actions=", groups;
  for (const Language& language : Languages().subspan(1)) {
    list += ActionName(language) + ";";
    std::string names = Translated(
        "Name", [&language](const Language& other) { return PlayIn(other, language.code); });
    // Where English has no words for it, the action is named in its own language.
    if (!names.starts_with("Name=")) {
      names.insert(0, Entry("Name", kUntagged, PlayIn(language, language.code)));
    }
    groups += "\n[Desktop Action " + ActionName(language) + "]\n" + names +
              "Exec=@KWIBO_EXEC@ --language=" + std::string(language.code) + "\n";
  }
  // The game in the default language, with what it shows said aloud.
  list += "speech;";
  groups +=
      "\n[Desktop Action speech]\n" +
      Translated("Name",
                 [](const Language& language) { return language.texts.desktop.play_with_speech; }) +
      "Exec=@KWIBO_EXEC@ --speech\n";
  return list + "\n" + groups;
}

// The template with the line `placeholder` (and its line break) replaced.
void Replace(std::string& entry, std::string_view placeholder, const std::string& lines) {
  const std::string line = std::string(placeholder) + "\n";
  const std::size_t at = entry.find(line);
  if (at != std::string::npos) entry.replace(at, line.size(), lines);
}

}  // namespace

std::string DesktopEntry(std::string_view entry_template) {
  std::string entry(entry_template);
  Replace(entry, "@KWIBO_LANGUAGE_WORDS@", Words());
  Replace(entry, "@KWIBO_LANGUAGE_ACTIONS@", Actions());
  return entry;
}

}  // namespace kwibo::tools
