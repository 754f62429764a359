#pragma once

#include <string>

namespace kwibo::tools {

// The program's die icon (app/die_icon.h) as a scalable SVG: one rectangle
// per block of equal pixels, placed on the 32-unit square as in the 32-pixel
// picture.
std::string DieSvg();

}  // namespace kwibo::tools
