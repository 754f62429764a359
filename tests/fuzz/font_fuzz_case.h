#pragma once

#include <cstddef>
#include <cstdint>

namespace kwibo::fuzz {

// One fuzz case: the bytes become a font file, LoadFont reads it, and every
// code is drawn in every orientation at scales 1 to 4 around and beyond every
// screen edge. Aborts when the loaded table or a drawing breaks the font
// format's rules; memory faults are left to the sanitizers.
void RunFontFuzzCase(const std::uint8_t* data, std::size_t size);

}  // namespace kwibo::fuzz
