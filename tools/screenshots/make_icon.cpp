// Writes the desktop icons, the game's own die face, into a folder:
//   make_icon FOLDER          kwibo-16.png ... kwibo-256.png and kwibo.svg
//   make_icon --check FOLDER  status 0 when the folder holds exactly these
//                             pictures (the PNGs compared pixel by pixel)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/die_icon.h"
#include "die_icon.h"
#include "png_file.h"

namespace {

namespace fs = std::filesystem;
using kwibo::tools::Picture;

fs::path PngPath(const fs::path& folder, int size) {
  return folder / ("kwibo-" + std::to_string(size) + ".png");
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& folder) {
  fs::create_directories(folder);
  for (const int size : kwibo::kDieIconSizes) {
    kwibo::tools::WritePng(PngPath(folder, size).string(), kwibo::DieIcon(size));
  }
  std::ofstream(folder / "kwibo.svg", std::ios::binary) << kwibo::tools::DieSvg();
}

// The names of the pictures in the folder that differ from what the tool makes.
std::string Differences(const fs::path& folder) {
  std::string differences;
  for (const int size : kwibo::kDieIconSizes) {
    const Picture expected = kwibo::DieIcon(size);
    const Picture found = kwibo::tools::ReadPng(PngPath(folder, size).string());
    if (found.width != expected.width || found.height != expected.height ||
        found.rgba != expected.rgba) {
      differences += " " + PngPath(folder, size).filename().string();
    }
  }
  if (TextOf(folder / "kwibo.svg") != kwibo::tools::DieSvg()) differences += " kwibo.svg";
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: make_icon [--check] FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[argc - 1];
  try {
    if (!check) {
      Write(folder);
      return 0;
    }
    const std::string differences = Differences(folder);
    if (differences.empty()) return 0;
    std::cerr << "make_icon: these icons in " << folder.string()
              << " are not what make_icon makes:" << differences << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
}
