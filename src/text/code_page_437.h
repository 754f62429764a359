// The character each code page 437 code shows, and such texts in UTF-8.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kwibo {

// The Unicode character that each code page 437 code shows on the screen of a
// PC: codes 1 to 31 and 127 are the display symbols, not control characters.
// Code 0 shows nothing and is U+0000 here.
extern const std::array<char32_t, 256> kCp437Characters;

// A text of code page 437 bytes in UTF-8, each code as the character it shows.
std::string Utf8FromCp437(std::string_view text);

}  // namespace kwibo
