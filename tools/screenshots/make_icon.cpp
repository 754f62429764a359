// Writes the icons, the game's own die face, into a folder:
//   make_icon FOLDER          the desktop's: kwibo-16.png ... kwibo-256.png and kwibo.svg
//   make_icon --web FOLDER    the web page's: kwibo-32.png (its favicon),
//                             kwibo-192.png, kwibo-512.png, kwibo-maskable-512.png
//   --check before the folder: status 0 when the folder holds exactly these
//                             pictures (the PNGs compared pixel by pixel)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/die_icon.h"
#include "die_icon_svg.h"
#include "png_file.h"

namespace {

namespace fs = std::filesystem;
using kwibo::tools::Picture;

struct NamedPicture {
  std::string name;
  Picture picture;
};

std::string PngName(int size) {
  return "kwibo-" + std::to_string(size) + ".png";
}

std::vector<NamedPicture> DesktopIcons() {
  std::vector<NamedPicture> icons;
  for (const int size : kwibo::kDieIconSizes)
    icons.push_back({PngName(size), kwibo::DieIcon(size)});
  return icons;
}

// A browser tab's 32 pixels, and what a web app manifest asks for.
std::vector<NamedPicture> WebIcons() {
  std::vector<NamedPicture> icons;
  for (const int size : {32, 192, 512}) icons.push_back({PngName(size), kwibo::DieIcon(size)});
  icons.push_back({"kwibo-maskable-" + std::to_string(kwibo::kMaskableIconSize) + ".png",
                   kwibo::MaskableDieIcon()});
  return icons;
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& folder, bool web) {
  fs::create_directories(folder);
  for (const NamedPicture& icon : web ? WebIcons() : DesktopIcons()) {
    kwibo::tools::WritePng((folder / icon.name).string(), icon.picture);
  }
  if (!web) std::ofstream(folder / "kwibo.svg", std::ios::binary) << kwibo::tools::DieSvg();
}

// The names of the pictures in the folder that differ from what the tool makes.
std::string Differences(const fs::path& folder, bool web) {
  std::string differences;
  for (const NamedPicture& icon : web ? WebIcons() : DesktopIcons()) {
    const Picture found = kwibo::tools::ReadPng((folder / icon.name).string());
    if (found.width != icon.picture.width || found.height != icon.picture.height ||
        found.rgba != icon.picture.rgba) {
      differences += " " + icon.name;
    }
  }
  if (!web && TextOf(folder / "kwibo.svg") != kwibo::tools::DieSvg()) differences += " kwibo.svg";
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  bool web = false;
  int arg = 1;
  for (; arg < argc - 1; ++arg) {
    const std::string_view option = argv[arg];
    if (option == "--check") {
      check = true;
    } else if (option == "--web") {
      web = true;
    } else {
      break;
    }
  }
  if (arg != argc - 1) {
    std::cerr << "usage: make_icon [--check] [--web] FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[arg];
  try {
    if (!check) {
      Write(folder, web);
      return 0;
    }
    const std::string differences = Differences(folder, web);
    if (differences.empty()) return 0;
    std::cerr << "make_icon: these icons in " << folder.string()
              << " are not what make_icon makes:" << differences << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
}
