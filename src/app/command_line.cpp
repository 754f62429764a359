// The desktop's command line read with getopt_long, and the --help and --version texts.
#include "app/command_line.h"

#include <getopt.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kwibo {
namespace {

// The window's options and the language have no short form; these codes stand for them.
enum LongOption : int { kFullscreen = 256, kScaling, kMute, kLanguage, kSpeech, kNoSpeech };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"scaling", required_argument, nullptr, kScaling},
    {"mute", no_argument, nullptr, kMute},
    {"language", required_argument, nullptr, kLanguage},
    {"speech", no_argument, nullptr, kSpeech},
    {"no-speech", no_argument, nullptr, kNoSpeech},
    {nullptr, 0, nullptr, 0},
};

struct ScalingName {
  std::string_view name;
  ScalingMode mode;
};
constexpr ScalingName kScalingNames[] = {
    {"auto", ScalingMode::kAuto},
    {"integer", ScalingMode::kInteger},
    {"fit", ScalingMode::kFit},
};
constexpr const char* kScalingChoices = "auto, integer or fit";

// The languages' codes or names as "a", "a or b", "a, b or c".
std::string OneOf(std::span<const Language> languages, std::string_view Language::*word) {
  std::string joined;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (i > 0) joined += i + 1 == languages.size() ? " or " : ", ";
    joined += languages[i].*word;
  }
  return joined;
}

// The words as lines of at most kHelpWidth characters, each after the indent:
// an 80-column terminal shows them whole.
constexpr std::size_t kHelpWidth = 78;
std::string Wrapped(std::string_view words, std::size_t indent) {
  std::string lines, line;
  const auto end_line = [&] {
    if (!line.empty()) lines.append(indent, ' ').append(line).append("\n");
    line.clear();
  };
  for (std::size_t start = 0; start < words.size();) {
    std::size_t end = words.find(' ', start);
    if (end == std::string_view::npos) end = words.size();
    const std::string_view word = words.substr(start, end - start);
    if (!line.empty() && indent + line.size() + 1 + word.size() > kHelpWidth) end_line();
    if (!line.empty()) line += ' ';
    line.append(word);
    start = end + 1;
  }
  end_line();
  return lines;
}

std::string LanguageChoices() {
  return OneOf(Languages(), &Language::code);
}

std::optional<ScalingMode> ScalingNamed(std::string_view name) {
  for (const ScalingName& known : kScalingNames) {
    if (known.name == name) return known.mode;
  }
  return std::nullopt;
}

// The option as the user typed it, without a value given with '='.
std::string OptionAsTyped(std::string_view argument) {
  return std::string(argument.substr(0, argument.find('=')));
}

// Why getopt_long refused the option it read last.
std::string Refusal(char** argv) {
  // getopt_long names the option in optopt when it is known (perhaps by an
  // abbreviation) but was given a value.
  for (const option& known : kOptions) {
    if (known.name != nullptr && known.val == optopt) {
      return "option '--" + std::string(known.name) + "' takes no value";
    }
  }
  // An unknown letter is in optopt; optind may not have moved past its group
  // (-xh), so the argument before it can be any other, even a long option.
  if (optopt != 0) return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
  // An unknown long option leaves optopt 0, and optind past it.
  return "unknown option '" + OptionAsTyped(argv[optind - 1]) + "'";
}

// What --help says of the languages: the summary's sentence, and the option's
// values with what each means.
std::string LanguagesSpoken() {
  return "The game speaks " + std::string(DefaultLanguage().name) + ", or " +
         OneOf(Languages().subspan(1), &Language::name) + " when asked to.";
}

std::string LanguageOption() {
  std::string codes, others;
  for (const Language& language : Languages()) {
    if (!codes.empty()) codes += '|';
    codes += language.code;
  }
  const std::span<const Language> rest = Languages().subspan(1);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i > 0) others += ", ";
    if (i + 1 == rest.size()) others += "or ";
    others.append(rest[i].code).append(", ").append(rest[i].name);
  }
  const Language& first = DefaultLanguage();
  return "  --language=" + codes + "\n" +
         Wrapped("the language the game speaks: " + std::string(first.code) + ", " +
                     std::string(first.name) + " (the default),",
                 17) +
         Wrapped(others, 17);
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  optind = 0;  // a fresh scan, also for a second call in the same process
  opterr = 0;  // the messages are ours
  CommandLine read;
  // The leading ':' tells a missing value apart from an unknown option.
  for (int found; (found = getopt_long(argc, argv, ":hV", kOptions, nullptr)) != -1;) {
    switch (found) {
      case 'h':
        return {CommandLine::Action::kShowHelp, "", {}};
      case 'V':
        return {CommandLine::Action::kShowVersion, "", {}};
      case kFullscreen:
        read.window.fullscreen = true;
        break;
      case kMute:
        read.window.muted = true;
        break;
      case kSpeech:
        read.window.speech = SpeechWanted::kAlways;
        break;
      case kNoSpeech:
        read.window.speech = SpeechWanted::kNever;
        break;
      case kScaling:
        if (const std::optional<ScalingMode> mode = ScalingNamed(optarg)) {
          read.window.scaling = *mode;
          break;
        }
        return {CommandLine::Action::kRefuse,
                "unknown scaling '" + std::string(optarg) + "' (" + kScalingChoices + ")",
                {}};
      case kLanguage:
        if (const Language* language = LanguageNamed(optarg)) {
          read.language = language;
          break;
        }
        return {CommandLine::Action::kRefuse,
                "unknown language '" + std::string(optarg) + "' (" + LanguageChoices() + ")",
                {}};
      case ':':
        return {CommandLine::Action::kRefuse,
                "option '" + OptionAsTyped(argv[optind - 1]) + "' needs a value (" +
                    (optopt == kLanguage ? LanguageChoices() : kScalingChoices) + ")",
                {}};
      default:
        return {CommandLine::Action::kRefuse, Refusal(argv), {}};
    }
  }
  // getopt_long has moved every argument that is not an option to the end.
  if (optind < argc) {
    return {CommandLine::Action::kRefuse,
            "unexpected argument '" + std::string(argv[optind]) + "'",
            {}};
  }
  return read;
}

std::string HelpText() {
  return "Usage: kwibo [OPTION]\n" +
         Wrapped(
             "KWIBO, a dice game for one player: throw five dice up to three times a turn "
             "and fill the thirteen rows of the score sheet. " +
                 LanguagesSpoken(),
             0) +
         "\n"
         "Options:\n"
         "  -h, --help     show this help and end\n"
         "  -V, --version  show the version and end\n"
         "  --fullscreen   start on the whole screen\n"
         "  --scaling=auto|integer|fit\n"
         "                 how the 640x480 picture fills the window: integer keeps\n"
         "                 whole-number scales with bars around, fit uses all the\n"
         "                 room it can with sharp edges, auto (the default) takes\n"
         "                 the whole-number scale when it fills most of the height\n"
         "  --mute         start with the sound off\n" +
         LanguageOption() +
         "  --speech       say what the screen shows and what changes on it through\n"
         "                 speech-dispatcher, for a player who does not see it; without\n"
         "                 this option, speech starts when the desktop says its screen\n"
         "                 reader runs (AT-SPI's ScreenReaderEnabled)\n"
         "  --no-speech    no speech, even with the desktop's screen reader running\n"
         "\n"
         "Controls:\n"
         "  The game is played with the left mouse button, or with keys that drive\n"
         "  its arrow. Closing the window ends it as the menu's EINDE (QUIT) does.\n"
         "  Tab, Right, Down     the arrow to the next place that takes a click\n"
         "  Shift+Tab, Left, Up  the arrow to the one before\n"
         "  Enter, Space         click where the arrow is\n"
         "  Alt+Enter, F11       fullscreen on or off\n"
         "  Escape               leave fullscreen\n"
         "  M                    sound off or on\n"
         "  Ctrl+Q               end the program, as closing the window does\n"
         "\n"
         "The font, system.cpf, is read from the current folder when it holds one,\n"
         "else from the game's installed data folder, $XDG_DATA_HOME/kwibo or one of\n"
         "$XDG_DATA_DIRS/kwibo, in this order.\n";
}

std::string VersionText() {
  return "kwibo " KWIBO_VERSION "\n";
}

}  // namespace kwibo
