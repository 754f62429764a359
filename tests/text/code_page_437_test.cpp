#include "text/code_page_437.h"

#include <gtest/gtest.h>

#include <string>

namespace kwibo {
namespace {

TEST(CodePage437, WritesEachCodeInUtf8AsTheCharacterItShows) {
  const struct {
    std::string cp437;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"KWIBO 1'en", "KWIBO 1'en"},
      // One, two and three bytes: e acute, German sharp s, the arrow heads.
      {"\x82\x82n", "\xC3\xA9\xC3\xA9n"},
      {"Stra\xE1"
       "e",
       "Stra\xC3\x9F"
       "e"},
      {"\x11\x10", "\xE2\x97\x84\xE2\x96\xBA"},
      {"\x7F\xFF", "\xE2\x8C\x82\xC2\xA0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8FromCp437(c.cp437), c.utf8) << c.cp437;
}

}  // namespace
}  // namespace kwibo
