#pragma once

#include "platform/contract/machine.h"

namespace kwibo::testing {

// The sound of a throw, as the original plays it: five passes over the five
// dice, one tone of 0.1 clock tick (1/182 s) per die in each, die 1 to 5 at
// 110, 120, 130, 140 and 150 Hz. The tests and the measurements take it from
// here (the browser's through kwibo_web_reference sounds).
inline constexpr int kThrowTones = 25;
inline constexpr double kThrowToneTicks = 0.1;
inline constexpr double kThrowSeconds = kThrowTones * kThrowToneTicks / kTicksPerSecond;
// The pitch of the throw's tone `tone`, 0 to 24.
constexpr double ThrowToneHz(int tone) {
  return 110.0 + 10.0 * (tone % 5);
}

}  // namespace kwibo::testing
