// The two escapings of the result file.
#include "xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace veskal_test {
namespace {

struct EscapeCase {
  std::string text, formatted, escaped;
};

TEST(VeskalXmlText, EscapesEveryCharacterThatMatters) {
  const EscapeCase cases[] = {
      {"plain 50%", "plain 50%", "plain 50%"},
      {"A&B", "A&amp;B", "A&amp;B"},
      {"<b>", "&amp;lt;b&amp;gt;", "&lt;b&gt;"},
      {"one\ntwo", "one&lt;br /&gt;two", "one\ntwo"},
      {"O'Brien \"Jr\"", "O&apos;Brien &quot;Jr&quot;", "O&apos;Brien &quot;Jr&quot;"},
      // An entity the user typed stays text: its ampersand is escaped like any other.
      {"&lt;", "&amp;lt;", "&amp;lt;"},
      {"cr\r\ntab\t", "cr\r&lt;br /&gt;tab\t", "cr\r\ntab\t"},
      // Control bytes and U+FFFE / U+FFFF are not XML characters; other text, invalid bytes
      // included, is left for the line writer.
      {std::string("a\x01\x08\x0b\x0c\x1f") + "b", "ab", "ab"},
      {"x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz", "xyz"},
      {"x\xEF\x01\xBF\xBEy", "xy", "xy"},
      // Removing one non-character must not join the bytes around it into another.
      {"x\xEF\xEF\xBF\xBE\xBF\xBEy", "xy", "xy"},
      {"x\xEF\xBF\xEF\xBF\xBF\xBEy", "xy", "xy"},
      {"\xE4\xB8\xAD\xEF\xBF\xBD\xE9", "\xE4\xB8\xAD\xEF\xBF\xBD\xE9", "\xE4\xB8\xAD\xEF\xBF\xBD\xE9"},
      {"", "", ""},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(veskal::FormatXmlText(c.text), c.formatted) << c.text;
    EXPECT_EQ(veskal::EscapeXmlValue(c.text), c.escaped) << c.text;
  }
}

TEST(VeskalXmlText, ReplacementsAreNotScannedAgain) {
  std::string buffer = "a&b&";
  veskal::ReplaceCharWithText(buffer, '&', "&amp;");
  EXPECT_EQ(buffer, "a&amp;b&amp;");
}

// The escaped text of a long design basis is kept whole, twelve times its length at most.
TEST(VeskalXmlText, AWholeTextOfLineBreaksIsKeptWhole) {
  std::string text(8191, '\n');
  EXPECT_EQ(veskal::FormatXmlText(text).size(), 8191u * 12);
}

}  // namespace
}  // namespace veskal_test
