// libFuzzer's entry: every input is tried as a font file.
#include <cstddef>
#include <cstdint>

#include "fuzz/font_fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kwibo::fuzz::RunFontFuzzCase(data, size);
  return 0;
}
