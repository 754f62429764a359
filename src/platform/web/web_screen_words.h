// The screen in words as the page takes it (web/kwibo_access.js).
#pragma once

#include <string>

#include "platform/util/screen_description.h"

namespace kwibo {

// The description as a JSON object with the same fields (`language`,
// `title`, `lines`, `targets` with each one's `name` and `area` as
// [x1, y1, x2, y2], `news`), its texts UTF-8 as the program wrote them.
std::string ScreenDescriptionJson(const ScreenDescription& screen);

}  // namespace kwibo
