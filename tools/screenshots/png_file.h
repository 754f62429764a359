#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kwibo::tools {

// An 8-bit RGBA picture, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Writes the picture as a PNG file; throws std::runtime_error on failure.
void WritePng(const std::string& path, const Picture& picture);

// Reads a PNG file of any kind as RGBA; throws std::runtime_error on failure.
Picture ReadPng(const std::string& path);

}  // namespace kwibo::tools
