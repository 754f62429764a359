#include "fuzz/font_fuzz_case.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pc/screen.h"
#include "text/draw_text.h"
#include "text/glyph_table.h"
#include "text/load_font.h"

namespace kwibo::fuzz {
namespace {

constexpr Colour kInk = vga::kYellow;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "font fuzz case broke a rule: %s\n", what);
  std::abort();
}

// The font lives in an anonymous in-memory file, reached by name through
// /proc, so a long fuzzing run leaves nothing behind and never touches a disk.
class MemoryFontFile {
 public:
  MemoryFontFile() : descriptor_(::memfd_create("kwibo-fuzz-font", MFD_CLOEXEC)) {
    Require(descriptor_ >= 0, "memfd_create failed");
    name_ = "/proc/self/fd/" + std::to_string(descriptor_);
  }
  ~MemoryFontFile() { ::close(descriptor_); }
  MemoryFontFile(const MemoryFontFile&) = delete;
  MemoryFontFile& operator=(const MemoryFontFile&) = delete;

  const std::string& Hold(const std::uint8_t* data, std::size_t size) {
    Require(::ftruncate(descriptor_, 0) == 0, "ftruncate failed");
    std::size_t done = 0;
    while (done < size) {
      const ssize_t wrote =
          ::pwrite(descriptor_, data + done, size - done, static_cast<off_t>(done));
      Require(wrote > 0, "pwrite failed");
      done += static_cast<std::size_t>(wrote);
    }
    return name_;
  }

 private:
  int descriptor_;
  std::string name_;
};

// Glyph 0 always; glyph g from the file's (16g + 10)th byte on; the bytes the
// file holds, zeros past its end.
void CheckTable(const GlyphTable& glyphs, const std::uint8_t* data, std::size_t size) {
  const std::size_t reached = size <= kFontHeaderBytes ? 1 : (size - kFontHeaderBytes + 15) / 16;
  const std::size_t expected = std::clamp<std::size_t>(reached, 1, 256);
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    if (g >= expected) {
      Require(glyphs[g].empty(), "a glyph beyond the file's end was loaded");
      continue;
    }
    Require(glyphs[g].size() == kGlyphBytes, "a loaded glyph is not 16 bytes");
    for (std::size_t j = 0; j < kGlyphBytes; ++j) {
      const std::size_t at = kFontHeaderBytes + kGlyphBytes * g + j;
      const auto want = at < size ? data[at] : std::uint8_t{0};
      Require(static_cast<std::uint8_t>(glyphs[g][j]) == want, "a glyph byte differs");
    }
  }
}

struct Place {
  int x, y;
};

// Inside every edge, on it, just beyond it and far beyond it, and the ends of
// the 16-bit range the positions were made for.
constexpr std::array<Place, 14> kPlaces{{
    {0, 0},
    {-5, 200},
    {-40, -40},
    {632, 100},
    {639, 479},
    {640, 480},
    {700, 300},
    {300, -17},
    {300, 470},
    {300, 540},
    {-32768, 0},
    {32767, 32767},
    {100, -32768},
    {-32768, -32768},
}};

constexpr std::array<int, 5> kSpacings{0, -1, 4, -32768, 32767};

// The character codes first ... last - 1, in order.
std::string Codes(int first, int last) {
  std::string codes;
  for (int code = first; code < last; ++code) codes += static_cast<char>(code);
  return codes;
}

std::int16_t Word(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(bytes[0] << 8 | bytes[1]);
}

void DrawChecked(Screen& screen, const GlyphTable& glyphs, const std::string& codes, int x0, int y,
                 int spacing, int scale, int orientation) {
  int x = x0;
  DrawText(screen, glyphs, codes, x, y, spacing, scale, static_cast<TextOrientation>(orientation));
  const int start = orientation == 2 || orientation == 3 ? -x0 : x0;
  const int count = static_cast<int>(codes.size());
  Require(x == start + count * (8 * scale + spacing), "x advanced by the wrong amount");
}

}  // namespace

void RunFontFuzzCase(const std::uint8_t* data, std::size_t size) {
  static MemoryFontFile file;
  GlyphTable glyphs{};
  const std::uint64_t length = LoadFont(file.Hold(data, size), glyphs);
  Require(length == size, "LoadFont reported another length");
  CheckTable(glyphs, data, size);

  static Screen screen;
  screen.Clear();
  screen.SetColour(kInk);
  // Each orientation and scale draws all 256 codes, spread over the places in
  // slices that shift from one combination to the next, so every place sees
  // many codes without drawing the whole set 14 times over.
  constexpr int kSlices = static_cast<int>(kPlaces.size());
  int combination = 0;
  for (int orientation = 0; orientation <= 3; ++orientation) {
    for (int scale = 1; scale <= 4; ++scale, ++combination) {
      for (int p = 0; p < kSlices; ++p) {
        const int slice = (p + combination) % kSlices;
        const std::string codes = Codes(256 * slice / kSlices, 256 * (slice + 1) / kSlices);
        const Place& place = kPlaces[static_cast<std::size_t>(p)];
        const int spacing = kSpacings[static_cast<std::size_t>(p + combination) % kSpacings.size()];
        DrawChecked(screen, glyphs, codes, place.x, place.y, spacing, scale, orientation);
      }
    }
  }
  // The header means nothing to the loader, so it steers one more drawing of
  // every code: any 16-bit position, spacing and orientation, scale 1 to 4.
  if (size >= kFontHeaderBytes) {
    DrawChecked(screen, glyphs, Codes(0, 256), Word(data), Word(data + 2), Word(data + 4),
                1 + data[6] % 4, Word(data + 7));
  }
  // Text sets ink and leaves everything else as it was.
  Require(std::all_of(screen.pixels().begin(), screen.pixels().end(),
                      [](Colour c) { return c == vga::kBlack || c == kInk; }),
          "text left a colour of its own");
  Require(screen.colour() == kInk, "text changed the foreground colour");
}

}  // namespace kwibo::fuzz
