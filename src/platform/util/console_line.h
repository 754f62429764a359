// WriteLine: a line to a standard stream, flushed.
#pragma once

#include <cstdio>
#include <string_view>

namespace kwibo {

// Writes the line and a newline to the stream and flushes it, so that each
// line is out before the program goes on (or ends). Returns whether all of it
// went out; when not, errno says why.
bool WriteLine(std::FILE* stream, std::string_view line);

}  // namespace kwibo
