/*
 * Makes a uniquely named folder current for the object's lifetime, so relative paths resolve
 * inside it until the destructor restores the previous one.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace kwibo::testing {

TempFolder::TempFolder() : previous_(std::filesystem::current_path()) {
  std::string name = (std::filesystem::temp_directory_path() / "kwibo-test-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name;
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Leaves the folder before deleting it; the error_code overloads keep a failure from throwing
  // out of the destructor.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace kwibo::testing
