// The target each key acts on, from the target under the arrow.
#include "platform/util/target_keys.h"

namespace kwibo {
namespace {

std::optional<std::size_t> TargetUnder(const ScreenDescription& screen, Point arrow) {
  for (std::size_t i = 0; i < screen.targets.size(); ++i) {
    // The first hit settles it, since the areas do not overlap.
    if (screen.targets[i].area.Contains(arrow)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> TargetForKey(const ScreenDescription& screen, TargetKey key,
                                        Point arrow) {
  const std::size_t count = screen.targets.size();
  // Without this return, % count below would divide by zero and count - 1 would wrap around.
  if (count == 0) return std::nullopt;
  const std::optional<std::size_t> under = TargetUnder(screen, arrow);
  switch (key) {
    case TargetKey::kPress:
      return under;
    case TargetKey::kNext:
      return under ? (*under + 1) % count : 0;
    case TargetKey::kPrevious:
      // Adding count before taking 1 keeps the unsigned index from wrapping below 0: with 5
      // targets, 0 gives (0 + 5 - 1) % 5 = 4.
      return under ? (*under + count - 1) % count : count - 1;
  }
  // Reached only with a key value outside the three enumerators.
  return std::nullopt;
}

}  // namespace kwibo
