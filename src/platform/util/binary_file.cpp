// Binary files read whole, with errors that name the file.
#include "platform/util/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kwibo {
namespace {

std::string Folder() {
  std::error_code error;
  auto folder = std::filesystem::current_path(error);
  return error ? std::string("the current folder") : folder.string();
}

std::string Describe(const std::string& name, const std::string& what) {
  return "\"" + name + "\" " + what + " (looked in " + Folder() + ")";
}

}  // namespace

BinaryFile::BinaryFile(const std::string& name) : name_(name) {
  // O_NONBLOCK keeps a FIFO of that name from blocking the open; only regular
  // files are accepted below.
  descriptor_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor_ < 0) {
    // errno is copied first because Describe asks for the current folder, which can change it.
    const int cause = errno;
    if (cause == ENOENT) throw FileError(FileError::Kind::kMissing, Describe(name, "not found"));
    throw FileError(FileError::Kind::kUnreadable,
                    Describe(name, std::string("cannot be opened: ") + std::strerror(cause)));
  }
  struct stat status {};
  // A constructor that throws runs no destructor, so the descriptor is closed by hand here.
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor_);
    descriptor_ = -1;
    throw FileError(FileError::Kind::kNotRegular, Describe(name, "is not a regular file"));
  }
  length_ = static_cast<std::uint64_t>(status.st_size);
}

BinaryFile::~BinaryFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::string BinaryFile::Read(std::uint64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  // pread may return fewer bytes than asked, so the loop goes on from done. With 100 bytes in the
  // file, 10 bytes from offset 95 take 5, then 0, and the last 5 stay 0.
  while (done < count) {
    const ssize_t got =
        ::pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      const int cause = errno;  // before building the message can change it
      if (cause == EINTR) continue;
      throw FileError(FileError::Kind::kUnreadable,
                      Describe(name_, std::string("cannot be read: ") + std::strerror(cause)));
    }
    if (got == 0) break;  // the end of the file: the rest stays 0
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace kwibo
