#pragma once

#include <memory>
#include <vector>

#include "platform/window/window_scale.h"
#include "support/scripted_run.h"

namespace kwibo::testing {

// The whole program on the in-memory machine, from start-up through these
// clicks, with its clock reading `seconds_since_midnight` at start-up: the
// seed of its dice, as the real program takes it from the time of day.
std::unique_ptr<ScriptedRun> ReplayedRun(const std::vector<Point>& clicks,
                                         double seconds_since_midnight = 43200.0);

}  // namespace kwibo::testing
