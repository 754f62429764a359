/*
 * Feeds argument lists to ReadCommandLine as main would receive them, and checks the action, error
 * text, window settings and language that come back. Read turns a plain list of strings into an
 * argv for each such call. The help text is checked against the same parser: the options it names
 * are cut out and read back, while its key names are only searched for. The tests share one
 * process, and getopt_long keeps its position in global variables, so ReadCommandLine has to start
 * afresh on every call.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kwibo {
namespace {

using Action = CommandLine::Action;

// getopt_long reorders argv, so every reading gets a fresh, writable copy.
CommandLine Read(std::vector<std::string> arguments) {
  // getopt_long starts at argv[1], so without a program name in front the first argument would be
  // skipped.
  arguments.insert(arguments.begin(), "kwibo");
  std::vector<char*> argv;
  // Pointers are taken only after the insert, which may move the strings. The loop goes by
  // reference, as a pointer into a copy would dangle.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The count leaves out the closing null, as main's argc does: Read({}) passes 1. The strings die
  // on return, so the result must not point into them.
  return ReadCommandLine(static_cast<int>(arguments.size()), argv.data());
}

// The error is compared whole, and is empty in every case that is not refused.
struct Case {
  std::vector<std::string> arguments;
  Action action;
  std::string error;
};

// One after another in one process, so each reading also shows that the one
// before it left nothing behind.
TEST(CommandLine, ReadsEachOptionAndRefusesAnythingElse) {
  // Long options may be cut to an unambiguous start, and errors still give the full name:
  // '--ver=3' is reported as '--version'. In '-hV' the first letter decides. 'extra' before
  // '--help' does not refuse, since getopt_long passes over plain arguments until the options are
  // done, but after '--' even '--help' is a plain argument. '--scaling=' has an empty value, which
  // is unknown; '--scaling' has none, which is a different error.
  const Case cases[] = {
      {{}, Action::kPlay, ""},
      {{"--"}, Action::kPlay, ""},
      {{"--help"}, Action::kShowHelp, ""},
      {{"-h"}, Action::kShowHelp, ""},
      {{"--he"}, Action::kShowHelp, ""},
      {{"--version"}, Action::kShowVersion, ""},
      {{"-V"}, Action::kShowVersion, ""},
      {{"-hV"}, Action::kShowHelp, ""},
      // Answered whatever follows; refused when a wrong one comes first.
      {{"--help", "--bogus"}, Action::kShowHelp, ""},
      {{"--version", "extra"}, Action::kShowVersion, ""},
      {{"extra", "--help"}, Action::kShowHelp, ""},
      {{"--bogus", "--help"}, Action::kRefuse, "unknown option '--bogus'"},
      {{"--bogus=3"}, Action::kRefuse, "unknown option '--bogus'"},
      {{"--help=3"}, Action::kRefuse, "option '--help' takes no value"},
      {{"--ver=3"}, Action::kRefuse, "option '--version' takes no value"},
      {{"-x"}, Action::kRefuse, "unknown option '-x'"},
      {{"-xh"}, Action::kRefuse, "unknown option '-x'"},
      // An unknown letter in a group after a long option is named, not the
      // option before it.
      {{"--mute", "-xy"}, Action::kRefuse, "unknown option '-x'"},
      {{"--scaling=fit", "-xq"}, Action::kRefuse, "unknown option '-x'"},
      {{"--mute", "-hx"}, Action::kShowHelp, ""},
      {{"extra"}, Action::kRefuse, "unexpected argument 'extra'"},
      {{"-"}, Action::kRefuse, "unexpected argument '-'"},
      {{""}, Action::kRefuse, "unexpected argument ''"},
      {{"--", "--help"}, Action::kRefuse, "unexpected argument '--help'"},
      {{"--fullscreen", "--mute", "--scaling=fit"}, Action::kPlay, ""},
      {{"--scaling", "integer"}, Action::kPlay, ""},
      {{"--mute", "--help"}, Action::kShowHelp, ""},
      {{"--scaling=huge"}, Action::kRefuse, "unknown scaling 'huge' (auto, integer or fit)"},
      {{"--scaling="}, Action::kRefuse, "unknown scaling '' (auto, integer or fit)"},
      {{"--scaling"}, Action::kRefuse, "option '--scaling' needs a value (auto, integer or fit)"},
      {{"--mute=1"}, Action::kRefuse, "option '--mute' takes no value"},
      {{"--fullscreen", "extra"}, Action::kRefuse, "unexpected argument 'extra'"},
      {{"--language=en"}, Action::kPlay, ""},
      {{"--language=EN"}, Action::kPlay, ""},
      {{"--language", "nl"}, Action::kPlay, ""},
      {{"--language="}, Action::kRefuse, "unknown language '' (nl, en or de)"},
      {{"--language=fr"}, Action::kRefuse, "unknown language 'fr' (nl, en or de)"},
      {{"--language=english"}, Action::kRefuse, "unknown language 'english' (nl, en or de)"},
      {{"--language"}, Action::kRefuse, "option '--language' needs a value (nl, en or de)"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The brackets make an empty argument visible in a failure message, as [], and tell it from no
    // arguments at all.
    for (const std::string& argument : c.arguments) line += " [" + argument + "]";
    const CommandLine read = Read(c.arguments);
    EXPECT_EQ(read.action, c.action) << line;
    EXPECT_EQ(read.error, c.error) << line;
  }
}

TEST(CommandLine, TakesTheWindowsSettingsLastOneWins) {
  const WindowSettings plain = Read({}).window;
  EXPECT_EQ(plain.scaling, ScalingMode::kAuto);
  EXPECT_FALSE(plain.fullscreen);
  EXPECT_FALSE(plain.muted);
  EXPECT_EQ(plain.speech, SpeechWanted::kWithAScreenReader);
  // Both orders are tried, so a fixed precedence of one option over the other would fail one of
  // these two lines.
  EXPECT_EQ(Read({"--no-speech", "--speech"}).window.speech, SpeechWanted::kAlways);
  EXPECT_EQ(Read({"--speech", "--no-speech"}).window.speech, SpeechWanted::kNever);
  // Scaling is given twice with other options between: fit is read first and integer must replace
  // it, without disturbing the mute and fullscreen settings.
  const WindowSettings asked =
      Read({"--scaling=fit", "--mute", "--fullscreen", "--scaling=integer"}).window;
  EXPECT_EQ(asked.scaling, ScalingMode::kInteger);
  EXPECT_TRUE(asked.fullscreen);
  EXPECT_TRUE(asked.muted);
  EXPECT_EQ(Read({"--scaling=fit"}).window.scaling, ScalingMode::kFit);
  EXPECT_EQ(Read({"--scal=auto"}).window.scaling, ScalingMode::kAuto);
}

TEST(CommandLine, TakesTheLanguageInEitherCaseLastOneWins) {
  const struct {
    std::vector<std::string> arguments;
    std::string_view code;
  } cases[] = {
      {{}, "nl"},
      {{"--language=En", "--mute"}, "en"},
      {{"--language=en", "--language=nl"}, "nl"},
      {{"--lang=en"}, "en"},
  };
  for (const auto& c : cases) {
    const CommandLine read = Read(c.arguments);
    EXPECT_EQ(read.action, Action::kPlay) << c.arguments.size();
    EXPECT_EQ(read.language->code, c.code) << (c.arguments.empty() ? "" : c.arguments[0]);
  }
  // Every language of the list, by its code in lower or upper case.
  for (const Language& language : Languages()) {
    std::string upper(language.code);
    for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
    for (const std::string& code : {std::string(language.code), upper}) {
      const CommandLine read = Read({"--language=" + code});
      EXPECT_EQ(read.action, Action::kPlay) << code;
      // Addresses are compared, not codes: the reading has to point at the entry in the list
      // itself, and a copy with the same code would fail.
      EXPECT_EQ(read.language, &language) << code;
    }
  }
}

// An option shown with its values (--scaling=auto|integer|fit) is read with each.
TEST(CommandLine, EveryOptionTheHelpNamesIsRead) {
  std::istringstream words(HelpText());
  int named = 0;
  for (std::string word; words >> word;) {
    // The help may list a short form as '-h,'. A lone comma becomes empty here, which is why the
    // next line tests the size before it looks at word[0].
    if (word.back() == ',') word.pop_back();
    if (word.size() < 2 || word[0] != '-' || word == "--") continue;
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      EXPECT_NE(Read({word}).action, Action::kRefuse) << word;
    } else {
      std::istringstream values(word.substr(equals + 1));
      for (std::string value; std::getline(values, value, '|');) {
        // The equals sign is kept in the prefix: in '--scaling=auto|integer|fit' it is at index 9,
        // so the first 10 characters plus 'auto' give '--scaling=auto'.
        const std::string option = word.substr(0, equals + 1) + value;
        EXPECT_NE(Read({option}).action, Action::kRefuse) << option;
      }
    }
    ++named;
  }
  // Without this floor an empty help text would pass, as the loop would have nothing to check.
  // Short and long forms count separately, and an option with several values counts once.
  EXPECT_GE(named, 7) << HelpText();
}

TEST(CommandLine, TheHelpNamesEveryKeyOfTheWindow) {
  const std::string help = HelpText();
  // The spaces around M keep a capital M inside some other word from passing for the key. They
  // also tie the test to the help's column layout.
  for (const char* key : {"Alt+Enter", "F11", "Escape", "  M ", "Ctrl+Q"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key << " missing from\n" << help;
  }
}

}  // namespace
}  // namespace kwibo
