#include "app/screen_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/internal_fault.h"
#include "platform/memory/memory_machine.h"

namespace kwibo::testing {
namespace {

// A machine on which one of the program's own guards trips in the middle of a
// screen: the first tone of the first throw.
class FaultingMachine : public MemoryMachine {
 public:
  void Tone(double /*frequency_hz*/, double /*duration_ticks*/) override {
    throw InternalFault("CASE ELSE expected");
  }
};

TEST(RunProgram, AnInternalFaultEndsWithItsLineOnStandardErrorAndStatusOne) {
  FaultingMachine machine;
  machine.mouse().Click(300, 90);   // "SPELEN"
  machine.mouse().Click(500, 320);  // "DOBBELLEN"
  EXPECT_EQ(RunProgram(machine), 1);
  EXPECT_EQ(machine.error_lines(), std::vector<std::string>{"CASE ELSE expected"});
  EXPECT_TRUE(machine.printed_lines().empty()) << "no farewell after a fault";
}

}  // namespace
}  // namespace kwibo::testing
