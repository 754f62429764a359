// A line written to a standard stream and flushed.
#include "platform/util/console_line.h"

namespace kwibo {

bool WriteLine(std::FILE* stream, std::string_view line) {
  const bool written = std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
                       std::fputc('\n', stream) != EOF;
  // The flush too: a buffered line is only out once it has gone.
  return std::fflush(stream) == 0 && written;
}

}  // namespace kwibo
