// The keys that move the arrow over a screen's targets and click there.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/util/geometry.h"
#include "platform/util/screen_description.h"

namespace kwibo {

// The keys that drive the arrow over the targets of a screen, for a player
// without a mouse: Tab and the arrow keys move it, Enter and Space click.
enum class TargetKey {
  kNext,      // Tab, Right, Down
  kPrevious,  // Shift+Tab, Left, Up
  kPress,     // Enter, Space
};

// The target the key acts on with the arrow at `arrow`. A move goes from the
// target under the arrow to the next or the previous one in reading order,
// round from the last to the first; with the arrow over none, to the first
// (kNext) or the last (kPrevious). A press acts on the target under the
// arrow, and on none with the arrow off them: a key never clicks where the
// player did not go. None, too, on a screen without targets.
std::optional<std::size_t> TargetForKey(const ScreenDescription& screen, TargetKey key,
                                        Point arrow);

// The middle of an area, where a key puts the arrow.
constexpr Point Middle(const Rect& area) {
  return {(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2};
}

}  // namespace kwibo
