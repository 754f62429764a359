// BinaryFile and FileError: a file read, and why it could not be.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/contract/program_error.h"

namespace kwibo {

// Why a file could not be used; the message names the file and the folder.
class FileError : public ProgramError {
 public:
  enum class Kind { kMissing, kNotRegular, kUnreadable };
  FileError(Kind kind, const std::string& message) : ProgramError(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// A regular file opened for reading only; nothing is ever created or written.
class BinaryFile {
 public:
  // Throws FileError when the name is absent, is not a regular file, or cannot be read.
  explicit BinaryFile(const std::string& name);
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  std::uint64_t length() const { return length_; }

  // count bytes from offset (0 = the first byte); bytes past the end read as 0.
  // Throws FileError on a read error.
  std::string Read(std::uint64_t offset, std::size_t count) const;

 private:
  std::string name_;
  int descriptor_ = -1;
  std::uint64_t length_ = 0;
};

}  // namespace kwibo
