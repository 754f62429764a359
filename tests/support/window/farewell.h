#pragma once

#include <chrono>

#include "support/window/child_process.h"

namespace kwibo::testing {

// What the program writes on standard output as it leaves by "EINDE", the
// window's close button or a stop signal.
inline constexpr const char* kFarewell = "Adios: tot de volgende keer !!!\n\n";

// How long a program asked to leave may take to end; generous, for a machine
// under load.
inline constexpr std::chrono::seconds kFarewellTimeout{30};

// The program has ended as the exit button ends it: status 0, the farewell on
// standard output, and nothing on standard error but the disk audio driver's
// notice (no sanitizer report either).
void ExpectFarewell(ChildProcess& program);

}  // namespace kwibo::testing
