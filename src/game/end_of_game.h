// The end-of-game dialog, its buttons, and the test for a full sheet.
#pragma once

#include <optional>
#include <string_view>

#include "game/game_context.h"
#include "platform/util/geometry.h"
#include "text/draw_button.h"

namespace kwibo {

// The dialog over the full sheet and its two buttons.
inline constexpr Rect kDialog{220, 155, 420, 280};
inline constexpr Rect kYesButton{230, 235, 310, 275};
inline constexpr Rect kNoButton{330, 235, 410, 275};
// The buttons take only the inside of their outlines.
inline constexpr Rect kYesArea = InsideOutline(kYesButton);
inline constexpr Rect kNoArea = InsideOutline(kNoButton);

// Whether every row of the sheet has been scored.
bool SheetFull(std::string_view used_rows);

// The dialog button inside which the click lies: "JA" plays again, "NEE" goes
// back to the menu; the outlines do not count.
std::optional<GameExit> DialogChoice(Point click);

// The dialog over the full sheet: the total, the question and the two buttons,
// with the cursor kept inside it until one of them is clicked. Leaves the full
// cursor range and the foreground colour black, as a new game expects.
GameExit RunEndOfGameDialog(GameContext& game);

}  // namespace kwibo
