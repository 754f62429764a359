/*
 * Writes a line of text to a stream and flushes it immediately.
 */
#include "platform/sdl/console_line.h"

namespace kwibo {

void WriteLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace kwibo
