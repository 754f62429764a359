// The shortest way round a screen's targets by Tab or Shift+Tab, then Enter.
#include "support/key_route.h"

namespace kwibo::testing {

std::vector<TargetKey> KeysToClick(std::size_t count, std::optional<std::size_t> from,
                                   std::size_t to) {
  std::vector<TargetKey> keys;
  std::size_t at = 0;
  if (from) {
    // From no target, Tab needs to + 1 presses and Shift+Tab count - to. With 4 targets and to = 2
    // that is 3 against 2, so Shift+Tab goes first.
    at = *from;
  } else if (to >= count - to) {
    keys.push_back(TargetKey::kPrevious);
    at = count - 1;
  } else {
    keys.push_back(TargetKey::kNext);
  }
  // Adding count before subtracting keeps the unsigned sum from wrapping; count must not be 0.
  const std::size_t forward = (to + count - at) % count;
  const TargetKey way = forward <= count - forward ? TargetKey::kNext : TargetKey::kPrevious;
  for (std::size_t i = 0; i < (way == TargetKey::kNext ? forward : count - forward) % count; ++i) {
    keys.push_back(way);
  }
  keys.push_back(TargetKey::kPress);
  return keys;
}

}  // namespace kwibo::testing
