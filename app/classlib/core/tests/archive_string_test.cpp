/*
 * Checks the length prefix and the text of CArchive strings, both in the narrow form and in the
 * wide form of two-byte characters. The length starts as a byte and grows to a word, a double word
 * and then eight bytes, with all bits set in one field leading on to the next. A word of 0xFFFE
 * after the first FF marks wide text, after which the length starts again from the byte. Good
 * input is read through ReadBack, while bad input goes through LoadError so that the cause can be
 * compared.
 */
#include <gtest/gtest.h>

#include "archive.h"
#include "archive_test_util.h"
#include "byte_builder.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::Hex;
using test::LoadError;
using test::Stored;

// The std::min keeps the end iterator inside the vector when n is larger than the data.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t n) {
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(n, bytes.size()));
}

// An empty optional stands for a format error, which keeps it apart from an empty string that was
// read properly. Bytes left after the string are not reported.
std::optional<std::string> ReadBack(const std::vector<uint8_t>& bytes) {
  std::string text;
  if (LoadError(bytes, [&](CArchive& ar) { text = ar.ReadString(); }).has_value()) return std::nullopt;
  return text;
}

TEST(ArchiveString, TakesTheShortestNarrowPrefix) {
  // 254 is the last length in a single byte because FF is the escape. 0xFFFD is the last in a
  // word, since 0xFFFE there would mean wide text and 0xFFFF a double word; so 0xFFFE itself is
  // written as FF, FF FF, FE FF 00 00.
  struct Case {
    size_t length;
    const char* prefix;
  } cases[] = {
      {0, "00"},
      {1, "01"},
      {254, "FE"},
      {255, "FF FF 00"},
      {0xFFFD, "FF FD FF"},
      {0xFFFE, "FF FF FF FE FF 00 00"},
      {0xFFFF, "FF FF FF FF FF 00 00"},
      {0x10000, "FF FF FF 00 00 01 00"},
  };
  for (const auto& c : cases) {
    std::string text(c.length, 'q');
    // Different first and last characters make a text that is shifted by a byte show up in the
    // comparison.
    if (!text.empty()) text.front() = 'a', text.back() = 'z';
    auto bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    // Each byte takes two digits and a space, except that the last has no space: "FF FF 00" has 8
    // characters, and (8 + 1) / 3 = 3 bytes.
    const size_t prefixLength = (std::string(c.prefix).size() + 1) / 3;
    EXPECT_EQ(Hex(Prefix(bytes, prefixLength)), c.prefix) << c.length;
    EXPECT_EQ(bytes.size(), prefixLength + c.length);
    EXPECT_EQ(bytes, ByteBuilder().str(text).bytes());
    EXPECT_EQ(ReadBack(bytes), text) << c.length;
  }
}

TEST(ArchiveString, KeepsNarrowBytesAsTheyStand) {
  const std::string odd("a\0\xFF\xC3", 4);  // a zero byte and bytes that are not UTF-8
  EXPECT_EQ(ReadBack(ByteBuilder().str(odd).bytes()), odd);
}

TEST(ArchiveString, ReadsTheWideFormAsUtf8) {
  // Wide lengths count two-byte units, so "abc" has length 3 and six bytes of text. The units D83D
  // DE00 join into one character of four UTF-8 bytes, while an unpaired half becomes EF BF BD, the
  // replacement character, and the unit after it is kept.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string text;
  } cases[] = {
      {"byte length", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(3).raw(std::string("a\0b\0c\0", 6)).bytes(),
       "abc"},
      {"empty", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0).bytes(), ""},
      {"word length", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(2).u16('h').u16('i').bytes(), "hi"},
      {"double-word length", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(1).u16('x').bytes(),
       "x"},
      {"Chinese", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(2).u16(0x7CFB).u16(0x7EDF).bytes(),
       "\xE7\xB3\xBB\xE7\xBB\x9F"},
      {"surrogate pair", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD83D).u16(0xDE00).bytes(),
       "\xF0\x9F\x98\x80"},
      {"lone high surrogate", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD83D).u16('a').bytes(),
       "\xEF\xBF\xBD"
       "a"},
      {"lone low surrogate at the end", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(1).u16(0xDE00).bytes(),
       "\xEF\xBF\xBD"},
      {"embedded zero", ByteBuilder().u8(0xFF).u16(0xFFFE).u8(2).u16(0).u16('z').bytes(),
       std::string("\0z", 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadBack(c.bytes), c.text) << c.what;
  // This checks the fixture itself: the marker word 0xFFFE is stored low byte first, giving FF FE
  // FF before the length.
  EXPECT_EQ(Hex(ByteBuilder().u8(0xFF).u16(0xFFFE).u8(3).u16('a').u16('b').u16('c').bytes()),
            "FF FE FF 03 61 00 62 00 63 00");
}

TEST(ArchiveString, CountsTheWideMarkerOnlyOnce) {
  // After the marker, a word of 0xFFFE is a length of 0xFFFE characters.
  ByteBuilder b;
  b.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFE);
  for (int i = 0; i < 0xFFFE; ++i) b.u16('w');
  auto text = ReadBack(b.bytes());
  // The assertion ends the test here on a failed read, before the empty optional would be
  // dereferenced.
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, std::string(0xFFFE, 'w'));
}

TEST(ArchiveString, ReadsAnEightByteLengthUpToTheLimit) {
  EXPECT_EQ(ReadBack(ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(3).raw("abc").bytes()), "abc");
  // Only three bytes follow, yet the cause is BadLength, so an eight-byte length is held against
  // the limit before the remaining bytes. The next test expects EndOfFile for 0x7FFFFFFF, one
  // below this value.
  EXPECT_EQ(LoadError(ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0x80000000).raw("abc").bytes(),
                      [](CArchive& ar) { ar.ReadString(); }),
            ArchiveError::BadLength);
  EXPECT_EQ(LoadError(ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(UINT64_MAX).bytes(),
                      [](CArchive& ar) { ar.ReadString(); }),
            ArchiveError::BadLength);
}

TEST(ArchiveString, RefusesLengthsThatTheBytesCannotHold) {
  auto read = [](CArchive& ar) { ar.ReadString(); };
  // These lengths must end in EndOfFile, not BadLength, and that includes the double word
  // 0xFFFFFFFE. In the wide entries each character needs two bytes: a length of 2 needs four, and
  // only three are there.
  const std::vector<uint8_t> hostile[] = {
      ByteBuilder().u8(5).raw("abcd").bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFD).raw("abc").bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFE).raw("abc").bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0x7FFFFFFF).raw("abc").bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFE).u8(2).u16('a').u8('b').bytes(),  // half a character short
      ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFFF).u16('a').bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0x7FFFFFFF).bytes(),
  };
  for (const auto& bytes : hostile) EXPECT_EQ(LoadError(bytes, read), ArchiveError::EndOfFile) << Hex(bytes);
}

TEST(ArchiveString, TruncatedAnywhereIsAFormatError) {
  // The samples use a word, a wide double-word and an eight-byte length, so the cuts fall inside
  // escapes, lengths and text alike.
  const std::vector<uint8_t> whole[] = {
      ByteBuilder().str(std::string(300, 'k')).bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(2).u16('a').u16('b').bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(1).raw("a").bytes(),
  };
  for (const auto& bytes : whole) {
    // The whole input must load first, so that a later error can only come from the cut.
    ASSERT_TRUE(ReadBack(bytes).has_value());
    // The loop starts with no bytes at all and stops one byte short of the whole.
    for (size_t n = 0; n < bytes.size(); ++n)
      EXPECT_EQ(LoadError(Prefix(bytes, n), [](CArchive& ar) { ar.ReadString(); }), ArchiveError::EndOfFile)
          << n;
  }
}

}  // namespace
}  // namespace quorel
