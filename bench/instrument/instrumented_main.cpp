// The game as bench/measure.sh times it: the product's own program and
// backend, with an observer that marks each presented frame, each wait for the
// player and each mouse button event on standard error.

#include <string_view>

#include "app/screen_loop.h"
#include "instrument_mark.h"
#include "platform/contract/machine_observer.h"
#include "platform/sdl/run_with_sdl.h"

namespace {

class MarkingObserver : public kwibo::MachineObserver {
 public:
  void Presented() override { kwibo::InstrumentMark("present"); }
  void WaitBegan() override { kwibo::InstrumentMark("wait"); }
  void ButtonChanged(bool down) override { kwibo::InstrumentMark(down ? "down" : "up"); }
};

}  // namespace

// --speech, alone, speaks as the product's option does; without it, speech
// follows the desktop's screen reader, as in the product.
int main(int argc, char** argv) {
  MarkingObserver observer;
  kwibo::WindowSettings settings;
  if (argc == 2 && std::string_view(argv[1]) == "--speech") {
    settings.speech = kwibo::SpeechWanted::kAlways;
  }
  return kwibo::RunWithSdl([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); },
                           settings, observer);
}
