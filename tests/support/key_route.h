// The keys that take the arrow to a target of a screen and click it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/util/target_keys.h"

namespace kwibo::testing {

// The keys a player presses to click target `to` of a screen of `count`
// targets: Tab or Shift+Tab, whichever way round is shorter, from the target
// under the arrow (`from`; with none, the first Tab lands on the first target
// and the first Shift+Tab on the last), then Enter.
std::vector<TargetKey> KeysToClick(std::size_t count, std::optional<std::size_t> from,
                                   std::size_t to);

}  // namespace kwibo::testing
