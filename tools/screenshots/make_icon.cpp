// Writes the desktop icon, the game's own die face, at whole-number scales:
//   make_icon OUTPUT_FOLDER   ->  kwibo-32.png, kwibo-64.png, kwibo-128.png
#include <filesystem>
#include <iostream>
#include <string>

#include "dice/die_face.h"
#include "platform/screen.h"
#include "platform/vga_palette.h"
#include "png_file.h"

namespace {

// The die centred on a transparent square of the given size, each screen
// pixel drawn as a block of scale x scale.
kwibo::tools::Picture DieIcon(const kwibo::Screen& screen, int size, int scale) {
  kwibo::tools::Picture picture{size, size, std::vector<std::uint8_t>(size * size * 4, 0)};
  const int margin = (size - kwibo::kDieSize * scale) / 2;
  for (int y = 0; y < kwibo::kDieSize * scale; ++y) {
    for (int x = 0; x < kwibo::kDieSize * scale; ++x) {
      const kwibo::Rgb& rgb = kwibo::kVgaPalette[screen.At(x / scale, y / scale)];
      const auto at = static_cast<std::size_t>(((y + margin) * size + x + margin) * 4);
      picture.rgba[at] = rgb.r;
      picture.rgba[at + 1] = rgb.g;
      picture.rgba[at + 2] = rgb.b;
      picture.rgba[at + 3] = 255;
    }
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icon OUTPUT_FOLDER\n";
    return 2;
  }
  kwibo::Screen screen;
  kwibo::DrawDie(screen, 5, 0, 0);
  const std::filesystem::path output = argv[1];
  std::filesystem::create_directories(output);
  try {
    for (const auto& [size, scale] : {std::pair{32, 1}, {64, 2}, {128, 4}}) {
      const auto path = output / ("kwibo-" + std::to_string(size) + ".png");
      kwibo::tools::WritePng(path.string(), DieIcon(screen, size, scale));
      std::cout << path.string() << "\n";
    }
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
