// Drawn texts turned into the words a player hears, through the C library's converter.
#include "access/spoken_text.h"

#include <iconv.h>

#include <cerrno>

namespace kwibo {
namespace {

// The C library's converter knows code page 437 (glibc's and the browser
// build's musl alike). A byte it cannot convert, were there one, becomes '?'.
std::string Utf8FromCp437(std::string_view bytes) {
  const iconv_t converter = iconv_open("UTF-8", "CP437");
  // iconv_open says it failed with (iconv_t)-1.
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    std::string ascii(bytes);
    for (char& c : ascii) {
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return ascii;
  }
  // No code page 437 character takes more than three bytes of UTF-8.
  std::string out(3 * bytes.size(), '\0');
  char* in_at = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  while (in_left > 0) {
    if (iconv(converter, &in_at, &in_left, &out_at, &out_left) != static_cast<std::size_t>(-1)) {
      break;
    }
    if (errno != EILSEQ && errno != EINVAL) break;
    *out_at++ = '?';
    --out_left;
    ++in_at;
    --in_left;
  }
  iconv_close(converter);
  out.resize(out.size() - out_left);
  return out;
}

bool EndsInAMark(std::string_view sentence) {
  const char last = sentence.back();
  return last == '.' || last == '!' || last == '?' || last == ':';
}

}  // namespace

std::string SpokenText(std::string_view drawn) {
  std::string spoken;
  for (const char c : Utf8FromCp437(drawn)) {
    if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
    spoken.push_back(c);
  }
  if (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  return spoken;
}

std::string Sentences(const std::vector<std::string>& sentences) {
  std::string said;
  for (const std::string& sentence : sentences) {
    if (sentence.empty()) continue;
    if (!said.empty()) said += ' ';
    said += sentence;
    if (!EndsInAMark(sentence)) said += '.';
  }
  return said;
}

}  // namespace kwibo
