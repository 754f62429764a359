// make_font OUTPUT.cpf CONSOLE_FONT.psf...
//
// Makes the game's font file from uncompressed 8x16 PSF1 console fonts with
// Unicode tables, the first listed font first (tools/make_font.sh unpacks
// Debian's fonts and names them). The same fonts always give the same bytes.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "make_font/psf_font.h"
#include "make_font/system_font.h"

namespace {

std::string ReadWhole(const char* name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot open ") + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const char* name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(std::string("cannot write ") + name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpf CONSOLE_FONT.psf...\n", argv[0]);
    return 2;
  }
  try {
    std::vector<kwibo::tools::PsfFont> console_fonts;
    for (int i = 2; i < argc; ++i) {
      try {
        console_fonts.push_back(kwibo::tools::ReadPsfFont(ReadWhole(argv[i])));
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(argv[i]) + ": " + error.what());
      }
    }
    const auto font = kwibo::tools::BuildSystemFont(console_fonts);
    WriteWhole(argv[1], font.bytes);
    std::printf("%zu bytes; our own glyphs for", font.bytes.size());
    for (const unsigned code : font.drawn_codes) std::printf(" 0x%02X", code);
    std::printf("\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_font: %s\n", error.what());
    return 1;
  }
  return 0;
}
