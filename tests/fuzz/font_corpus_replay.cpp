// Runs the font fuzz case over every file of the given folders, without
// libFuzzer, so the seeds and every input that ever found a fault are tried by
// each ordinary test run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/font_fuzz_case.h"

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
      kwibo::fuzz::RunFontFuzzCase(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::printf("replayed %d font files\n", replayed);
  return replayed > 0 ? 0 : 1;
}
