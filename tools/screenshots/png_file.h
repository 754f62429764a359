#pragma once

#include <string>

#include "platform/util/rgba_picture.h"

namespace kwibo::tools {

using Picture = RgbaPicture;

// Writes the picture as a PNG file; throws std::runtime_error on failure.
void WritePng(const std::string& path, const Picture& picture);

// Reads a PNG file of any kind as RGBA; throws std::runtime_error on failure.
Picture ReadPng(const std::string& path);

}  // namespace kwibo::tools
