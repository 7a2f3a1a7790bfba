/*
 * Checks the cutting and the repair of UTF-8 text byte by byte: a cut drops a character that does
 * not fit whole, and a repair writes one U+FFFD for each bad byte.
 */
#include "utf8.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

TEST(Utf8Cut, StopsAtACharacterBoundary) {
  // The two characters fill bytes 2 to 4 and 5 to 7, so a limit of 7 falls inside the second and
  // cuts back to 5.
  const std::string text = "ab\xE7\xB3\xBB\xE7\xBB\x9F";  // "ab" and two three-byte characters
  struct Case {
    size_t max;
    size_t length;
  } cases[] = {
      {0, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {7, 5}, {8, 8}, {100, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8CutLength(text, c.max), c.length) << c.max;
    EXPECT_EQ(Utf8Cut(text, c.max), text.substr(0, c.length)) << c.max;
  }
  EXPECT_EQ(Utf8Cut("\xE2\x89\xA5", 2), "");  // U+2265 does not fit in two bytes
}

TEST(Utf8Repair, ReplacesEachBadByteAndKeepsTheRest) {
  // Some literals are split before "b" because a hex escape takes in all hex digits that follow.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"\xE7\xB3\xBB", "\xE7\xB3\xBB"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xE7\xB3", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // truncated at the end
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // four-byte character
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Repair(c.in), c.out);
}

}  // namespace
}  // namespace quorel
