// Writes what the browser page or the desktop entry needs to know of the
// game's languages:
//   language_words page OUTPUT            the page's script of languages
//   language_words desktop TEMPLATE OUTPUT the desktop entry's template, its
//                                          language lines filled in
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "language_words/desktop_entry.h"
#include "language_words/page_languages.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "language_words: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "page" && argc == 3) return Write(argv[2], kwibo::tools::PageLanguages()) ? 0 : 1;
  if (what == "desktop" && argc == 4) {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in.is_open()) {
      std::cerr << "language_words: cannot read " << argv[2] << "\n";
      return 1;
    }
    const std::string entry_template{std::istreambuf_iterator<char>(in), {}};
    return Write(argv[3], kwibo::tools::DesktopEntry(entry_template)) ? 0 : 1;
  }
  std::cerr << "usage: language_words page OUTPUT\n"
               "       language_words desktop TEMPLATE OUTPUT\n";
  return 2;
}
