#pragma once

#include "platform/pc/screen.h"
#include "png_file.h"

namespace kwibo::tools {

// The indexed screen in the VGA palette's colours, opaque.
Picture ScreenPicture(const Screen& screen);

}  // namespace kwibo::tools
