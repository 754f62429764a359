#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kwibo {
namespace {

using Action = CommandLine::Action;

// getopt_long reorders argv, so every reading gets a fresh, writable copy.
CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "kwibo");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return ReadCommandLine(static_cast<int>(arguments.size()), argv.data());
}

struct Case {
  std::vector<std::string> arguments;
  Action action;
  std::string error;
};

// One after another in one process, so each reading also shows that the one
// before it left nothing behind.
TEST(CommandLine, ReadsEachOptionAndRefusesAnythingElse) {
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
      {{"extra"}, Action::kRefuse, "unexpected argument 'extra'"},
      {{"-"}, Action::kRefuse, "unexpected argument '-'"},
      {{""}, Action::kRefuse, "unexpected argument ''"},
      {{"--", "--help"}, Action::kRefuse, "unexpected argument '--help'"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += " [" + argument + "]";
    const CommandLine read = Read(c.arguments);
    EXPECT_EQ(read.action, c.action) << line;
    EXPECT_EQ(read.error, c.error) << line;
  }
}

TEST(CommandLine, EveryOptionTheHelpNamesIsRead) {
  std::istringstream words(HelpText());
  int named = 0;
  for (std::string word; words >> word;) {
    if (word.back() == ',') word.pop_back();
    if (word.size() < 2 || word[0] != '-' || word == "--") continue;
    EXPECT_NE(Read({word}).action, Action::kRefuse) << word;
    ++named;
  }
  EXPECT_GE(named, 4) << HelpText();
}

}  // namespace
}  // namespace kwibo
