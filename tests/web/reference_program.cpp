// The in-memory program for the browser tests: what the page must show after
// each click, for a given seed of the dice.
//
//   kwibo_web_reference tour SEED FOLDER
//       the tour the window's end-to-end test takes (menu, help, info, a game
//       with holds and releases, a full game, the dialog, NEE, EINDE), its
//       rows chosen from the dice the in-memory program shows
//   kwibo_web_reference clicks SEED FOLDER X,Y...
//       the given clicks
//   kwibo_web_reference points
//       the screen points the tests click on, as JSON
//   kwibo_web_reference sounds
//       the throw's tones and the beep, as JSON
//
// The first two write FOLDER/steps.json: a step for start-up and one for each
// click, with what the step is, where it clicks, the beeps so far, the lines
// printed and the exit status once the program ended, and the file holding the
// screen after it (640x480 palette indices, row after row); the palette
// comes with it.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "platform/pc/console_bell.h"
#include "platform/pc/vga_palette.h"
#include "support/click_points.h"
#include "support/dice_reader.h"
#include "support/replayed_run.h"
#include "support/throw_tones.h"
#include "support/tour_player.h"

namespace kwibo::testing {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string PointJson(Point at) {
  return "[" + std::to_string(at.x) + "," + std::to_string(at.y) + "]";
}

// The steps of one run, written as they are taken.
class StepWriter {
 public:
  StepWriter(std::uint32_t seed, std::string folder) : seed_(seed), folder_(std::move(folder)) {
    Record("start-up", nullptr);
  }

  // Clicks and records the step; returns the run after it.
  const ScriptedRun& Click(const std::string& what, Point at) {
    clicks_.push_back(at);
    return Record(what, &at);
  }

  const ScriptedRun& last() const { return *run_; }

  bool Finish() const {
    std::ofstream json(folder_ + "/steps.json");
    json << "{\"seed\":" << seed_ << ",\"palette\":[";
    for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
      const Rgb& c = kVgaPalette[i];
      json << (i ? "," : "") << "[" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "]";
    }
    json << "],\"steps\":[\n";
    for (std::size_t i = 0; i < steps_.size(); ++i) json << (i ? ",\n" : "") << steps_[i];
    json << "\n]}\n";
    return bool(json);
  }

 private:
  const ScriptedRun& Record(const std::string& what, const Point* at) {
    run_ = ReplayedRun(clicks_, seed_);
    const std::string screen_file = "step-" + std::to_string(steps_.size()) + ".idx";
    std::ofstream screen(folder_ + "/" + screen_file, std::ios::binary);
    const Screen::Pixels& pixels = run_->machine.screen().pixels();
    screen.write(reinterpret_cast<const char*>(pixels.data()),
                 static_cast<std::streamsize>(pixels.size()));
    std::ostringstream step;
    step << "{\"what\":" << Quoted(what) << ",\"click\":" << (at ? PointJson(*at) : "null")
         << ",\"beeps\":" << run_->machine.beeps() << ",\"tones\":" << run_->machine.tones().size()
         << ",\"graphics\":" << (run_->machine.graphics_open() ? "true" : "false")
         << ",\"status\":" << (run_->status ? std::to_string(*run_->status) : "null")
         << ",\"printed\":[";
    const std::vector<std::string>& lines = run_->machine.printed_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) step << (i ? "," : "") << Quoted(lines[i]);
    step << "],\"screen\":" << Quoted(screen_file) << "}";
    steps_.push_back(step.str());
    return *run_;
  }

  std::uint32_t seed_;
  std::string folder_;
  std::vector<Point> clicks_;
  std::unique_ptr<ScriptedRun> run_;
  std::vector<std::string> steps_;
};

// The tour's scoring clicks, its rows picked from the dice the in-memory
// program shows.
class Scorer {
 public:
  explicit Scorer(StepWriter& steps) : steps_(steps) {}

  bool ScoreARow(const std::string& what) {
    std::array<int, 5> dice{};
    for (int die = 1; die <= kDiceCount; ++die) {
      dice[static_cast<std::size_t>(die - 1)] =
          ReadDie(steps_.last().machine.screen(), DieX(die), kDieY);
    }
    const std::optional<TourClick> scoring = rows_.ScoreARow(dice, what);
    if (!scoring) return false;
    steps_.Click(scoring->what, scoring->at);
    return true;
  }

  void NewGame() { rows_.NewGame(); }

 private:
  StepWriter& steps_;
  TourScorer rows_;
};

bool Tour(StepWriter& steps) {
  steps.Click("help page 1", click::kHelp);
  steps.Click("help page 1, beeping at its previous page", click::kPreviousPage);
  steps.Click("help page 2", click::kNextPage);
  steps.Click("help page 3", click::kNextPage);
  steps.Click("help page 4", click::kNextPage);
  steps.Click("help page 4, beeping at its next page", click::kNextPage);
  steps.Click("help page 3 again", click::kPreviousPage);
  steps.Click("help page 2 again", click::kPreviousPage);
  steps.Click("help page 1 again", click::kPreviousPage);
  steps.Click("the main menu after the help", click::kMenu);
  steps.Click("the info screen", click::kInfo);
  steps.Click("the main menu after the info screen", {600, 150});

  Scorer scorer(steps);
  steps.Click("a new game", click::kSpelen);
  steps.Click("the first throw", click::kDobbellen);
  steps.Click("die 2 held", DieCentre(2));
  steps.Click("dice 2 and 4 held", DieCentre(4));
  steps.Click("the second throw", click::kDobbellen);
  steps.Click("die 2 released", DieCentre(2));
  steps.Click("the third throw", click::kDobbellen);
  if (!scorer.ScoreARow("the first turn scored")) return false;
  steps.Click("the main menu after STOPPEN", click::kStoppen);

  steps.Click("a second game", click::kSpelen);
  scorer.NewGame();
  for (int turn = 1; turn <= kRowCount; ++turn) {
    const std::string name = "turn " + std::to_string(turn);
    steps.Click(name + " thrown", click::kDobbellen);
    if (!scorer.ScoreARow(turn < kRowCount ? name + " scored" : "the end-of-game dialog")) {
      return false;
    }
  }
  steps.Click("the main menu after NEE", click::kNee);
  steps.Click("EINDE", click::kEinde);
  return steps.last().status == 0;
}

void PrintPoints() {
  std::cout << "{\"spelen\":" << PointJson(click::kSpelen)
            << ",\"help\":" << PointJson(click::kHelp) << ",\"info\":" << PointJson(click::kInfo)
            << ",\"einde\":" << PointJson(click::kEinde)
            << ",\"previousPage\":" << PointJson(click::kPreviousPage)
            << ",\"nextPage\":" << PointJson(click::kNextPage)
            << ",\"menu\":" << PointJson(click::kMenu)
            << ",\"dobbellen\":" << PointJson(click::kDobbellen)
            << ",\"stoppen\":" << PointJson(click::kStoppen) << ",\"ja\":" << PointJson(click::kJa)
            << ",\"nee\":" << PointJson(click::kNee) << ",\"dice\":[";
  for (int die = 1; die <= kDiceCount; ++die) {
    std::cout << (die > 1 ? "," : "") << PointJson(DieCentre(die));
  }
  std::cout << "],\"rows\":[";
  for (int row = 1; row <= kRowCount; ++row) {
    std::cout << (row > 1 ? "," : "") << PointJson(RowPoint(row));
  }
  std::cout << "]}\n";
}

void PrintSounds() {
  // Digits enough for every figure, none for the noise of its binary fraction.
  std::cout << std::setprecision(15) << "{\"throw\":{\"tones\":" << kThrowTones
            << ",\"toneTicks\":" << kThrowToneTicks << ",\"ticksPerSecond\":" << kTicksPerSecond
            << ",\"seconds\":" << kThrowSeconds << ",\"hz\":[";
  for (int tone = 0; tone < kThrowTones; ++tone)
    std::cout << (tone ? "," : "") << ThrowToneHz(tone);
  std::cout << "]},\"beep\":{\"hz\":" << kBeepFrequencyHz << ",\"seconds\":" << kBeepSeconds
            << "}}\n";
}

int Usage() {
  std::cerr << "usage: kwibo_web_reference tour SEED FOLDER\n"
               "       kwibo_web_reference clicks SEED FOLDER X,Y...\n"
               "       kwibo_web_reference points\n"
               "       kwibo_web_reference sounds\n";
  return 2;
}

int Main(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 && arguments[0] == "points") {
    PrintPoints();
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "sounds") {
    PrintSounds();
    return 0;
  }
  if (arguments.size() < 3) return Usage();
  const auto seed = static_cast<std::uint32_t>(std::stoul(arguments[1]));
  StepWriter steps(seed, arguments[2]);
  if (arguments[0] == "tour") {
    if (!Tour(steps)) {
      std::cerr << "kwibo_web_reference: the tour did not come to its end\n";
      return 1;
    }
  } else if (arguments[0] == "clicks") {
    for (std::size_t i = 3; i < arguments.size(); ++i) {
      Point at{};
      char comma = 0;
      std::istringstream text(arguments[i]);
      if (!(text >> at.x >> comma >> at.y) || comma != ',') return Usage();
      steps.Click("click " + arguments[i], at);
    }
  } else {
    return Usage();
  }
  return steps.Finish() ? 0 : 1;
}

}  // namespace
}  // namespace kwibo::testing

int main(int argc, char** argv) {
  return kwibo::testing::Main(std::vector<std::string>(argv + 1, argv + argc));
}
