/*
 * Checks reading byte ranges by offset, where the result has the length asked for whatever the
 * file holds. Each test writes its file through a TempFolder and then opens it by its bare name.
 */
#include "platform/util/binary_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kwibo::testing {
namespace {

TEST(BinaryFileTest, ReadsAtAnOffsetWithZerosPastTheEnd) {
  const TempFolder folder;
  folder.Write("six", "abcdef");
  const BinaryFile file("six");
  EXPECT_EQ(file.length(), 6U);
  // Expected strings holding zero bytes are built with an explicit length, since a plain literal
  // would be cut at its first zero.
  const struct {
    std::uint64_t offset;
    std::size_t count;
    std::string bytes;
  } cases[] = {
      {0, 6, "abcdef"},
      {0, 3, "abc"},
      {2, 3, "cde"},
      {4, 4, std::string("ef\0\0", 4)},
      {6, 2, std::string(2, '\0')},
      {100, 3, std::string(3, '\0')},
      {3, 0, ""},
  };
  for (const auto& [offset, count, bytes] : cases) {
    EXPECT_EQ(file.Read(offset, count), bytes) << offset << " " << count;
  }
}

TEST(BinaryFileTest, ReadsAReadOnlyFileAndLeavesItAsItWas) {
  const TempFolder folder;
  folder.Write("font", "0123456789");
  std::filesystem::permissions(folder.path() / "font", std::filesystem::perms::owner_read);
  {
    const BinaryFile file("font");
    EXPECT_EQ(file.Read(8, 4), std::string("89\0\0", 4));
  }
  // The read above ran two bytes past the end; the file must not have grown to 12 bytes.
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "font"), 10U);
}

TEST(BinaryFileTest, EmptyFileReadsAsZeros) {
  const TempFolder folder;
  folder.Write("empty", "");
  const BinaryFile file("empty");
  EXPECT_EQ(file.length(), 0U);
  EXPECT_EQ(file.Read(0, 9), std::string(9, '\0'));
}

}  // namespace
}  // namespace kwibo::testing
