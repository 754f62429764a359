#pragma once

#include <filesystem>
#include <string>

namespace kwibo::testing {

// A fresh empty folder that becomes the current folder for the test's
// lifetime; the previous current folder and the temp folder's removal follow.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file of the given bytes into the folder.
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace kwibo::testing
