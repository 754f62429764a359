/*
 * Tests LoadFont with files it loads in full or in part and with paths it must refuse. The
 * loadable files come from FontBytes, whose bytes depend on their position, so a test can work out
 * what a glyph should hold from its offset alone. For the refused paths a callback per case sets
 * up the path, and the kind of the thrown FileError is checked. Files are written and loaded by
 * bare name, so the tests make their TempFolder first and count on it being the current directory.
 */
#include "text/load_font.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/util/binary_file.h"
#include "support/temp_folder.h"

namespace kwibo::testing {
namespace {

constexpr const char* kName = "system.cpf";

// A font file of the given length whose every byte tells its own offset.
std::string FontBytes(std::size_t length, const std::string& header = "123456789") {
  std::string bytes(length, '\0');
  // Seven is odd, so the values repeat only after 256 offsets: offset 9 gets 64, offset 10 gets
  // 71. A glyph read from one byte too early or too late therefore does not match.
  for (std::size_t at = 0; at < length; ++at) bytes[at] = static_cast<char>(at * 7 + 1);
  // The header is cut to fit a shorter file: 5 bytes hold just "12345".
  std::copy_n(header.begin(), std::min(header.size(), length), bytes.begin());
  return bytes;
}

struct LengthCase {
  std::size_t length;
  std::size_t glyphs_loaded;
};

void PrintTo(const LengthCase& test, std::ostream* out) {
  *out << test.length << " bytes";
}

class LoadFontLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Glyph g holds the 16 file bytes from offset 9 + 16g, zeros past the end of
// the file; glyph 0 is always loaded, glyph g >= 1 once the file reaches its
// first byte; the rest stay empty.
TEST_P(LoadFontLengthTest, LoadsTheGlyphsTheFileReaches) {
  const auto [length, glyphs_loaded] = GetParam();
  const TempFolder folder;
  const std::string bytes = FontBytes(length);
  folder.Write(kName, bytes);
  GlyphTable glyphs;
  EXPECT_EQ(LoadFont(kName, glyphs), length);
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    if (g >= glyphs_loaded) {
      ASSERT_TRUE(glyphs[g].empty()) << "glyph " << g;
      continue;
    }
    // substr throws when its start lies past the end, as it would for glyph 0 of a file of 0 or 5
    // bytes. With 26 bytes, glyph 1 is the byte at offset 25 followed by 15 zeros.
    std::string expected = 9 + 16 * g < length ? bytes.substr(9 + 16 * g, 16) : "";
    expected.resize(16, '\0');
    ASSERT_EQ(glyphs[g], expected) << "glyph " << g;
  }
}

// Most lengths sit on either side of a glyph's first byte: glyph 1 starts at offset 25, so 25
// bytes load one glyph and 26 load two; glyph 255 starts at 4089. A full font is 9 + 256 * 16 =
// 4105 bytes; the rest of a 5000-byte file adds no glyph but still counts in the returned length.
INSTANTIATE_TEST_SUITE_P(Lengths, LoadFontLengthTest,
                         ::testing::Values(LengthCase{0, 1}, LengthCase{5, 1}, LengthCase{9, 1},
                                           LengthCase{10, 1}, LengthCase{25, 1}, LengthCase{26, 2},
                                           LengthCase{41, 2}, LengthCase{42, 3},
                                           LengthCase{4089, 255}, LengthCase{4090, 256},
                                           LengthCase{4105, 256}, LengthCase{5000, 256}),
                         [](const auto& info) {
                           return std::to_string(info.param.length) + "Bytes";
                         });

TEST(LoadFontTest, IgnoresTheHeader) {
  const TempFolder folder;
  GlyphTable first, second;
  folder.Write(kName, FontBytes(4105, "KWIBO8x16"));
  LoadFont(kName, first);
  // Same length and same glyph bytes as the first file; only the nine header bytes differ.
  folder.Write(kName, FontBytes(4105, std::string(9, '\xFF')));
  LoadFont(kName, second);
  EXPECT_EQ(first, second);
}

TEST(LoadFontTest, AbsentFileIsAnErrorAndNothingIsCreated) {
  const TempFolder folder;
  GlyphTable glyphs;
  try {
    LoadFont(kName, glyphs);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.kind(), FileError::Kind::kMissing);
    // The message names the file and where it was looked for.
    EXPECT_NE(std::string(error.what()).find(kName), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(folder.path().string()), std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // The table stays untouched: not even glyph 0 is filled with zeros, as it is for an empty file.
  EXPECT_EQ(glyphs, GlyphTable{});
}

struct UnusableCase {
  const char* name;
  std::function<std::string(const TempFolder&)> make;  // returns the name to load
  FileError::Kind kind;
};

void PrintTo(const UnusableCase& test, std::ostream* out) {
  *out << test.name;
}

class LoadFontUnusableTest : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(LoadFontUnusableTest, IsAFileError) {
  const TempFolder folder;
  const std::string name = GetParam().make(folder);
  GlyphTable glyphs;
  // A blocking open of a FIFO would wait for a writer for ever: end the test instead.
  ::alarm(10);
  try {
    LoadFont(name, glyphs);
    // Unlike FAIL, ADD_FAILURE does not return from the test, so the alarm is still cancelled
    // below and cannot go off during a later test.
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
  }
  ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LoadFontUnusableTest,
    ::testing::Values(UnusableCase{"Folder",
                                   [](const TempFolder&) {
                                     std::filesystem::create_directory(kName);
                                     return std::string(kName);
                                   },
                                   FileError::Kind::kNotRegular},
                      UnusableCase{"Fifo",
                                   [](const TempFolder&) {
                                     EXPECT_EQ(::mkfifo(kName, 0644), 0);
                                     return std::string(kName);
                                   },
                                   FileError::Kind::kNotRegular},
                      UnusableCase{"DeviceWithoutEnd",
                                   [](const TempFolder&) { return std::string("/dev/zero"); },
                                   FileError::Kind::kNotRegular},
                      // Root may open anything, so refusals come from the path itself.
                      UnusableCase{"SymbolicLinkLoop",
                                   [](const TempFolder&) {
                                     // The link points to itself, so following it never reaches a
                                     // file and the open fails.
                                     std::filesystem::create_symlink(kName, kName);
                                     return std::string(kName);
                                   },
                                   FileError::Kind::kUnreadable},
                      UnusableCase{"FileUsedAsFolder",
                                   [](const TempFolder& folder) {
                                     // A regular file stands where the path needs a folder, so the
                                     // lookup fails before it reaches the font's name.
                                     folder.Write("plain", "");
                                     return std::string("plain/") + kName;
                                   },
                                   FileError::Kind::kUnreadable},
                      // A regular file whose first byte cannot be read.
                      UnusableCase{"ReadFails",
                                   [](const TempFolder&) { return std::string("/proc/self/mem"); },
                                   FileError::Kind::kUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kwibo::testing
