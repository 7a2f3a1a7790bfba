/*
 * Checks how CArchive lays primitives, short text and counts out in bytes, and how it reports
 * input that is too short or carries a bad length. Storing goes through Stored, which hands back
 * the bytes of a memory file for comparison with a hex dump or with bytes that ByteBuilder makes
 * independently. Loading mostly goes through LoadError, which returns the cause of a
 * CArchiveException, so an expected std::nullopt means the read succeeded. LoadError passes on
 * nothing but that cause, so values that were read leave the lambdas through captured locals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "archive.h"
#include "archive_test_util.h"
#include "byte_builder.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::Hex;
using test::LoadError;
using test::Stored;

TEST(ArchivePrimitives, AreLittleEndianAndPacked) {
  auto bytes = Stored([](CArchive& ar) {
    ar.WriteByte(0xAB);
    ar.WriteWord(0x1234);
    ar.WriteDword(0x89ABCDEF);
    ar.WriteInt(-2);
    ar.WriteFloat(1.5f);
    ar.WriteDouble(-2.0);
  });
  // Low bytes come first: 0x1234 becomes 34 12, and -2 becomes FE FF FF FF in two's complement. No
  // padding follows the single byte, so the total is 1 + 2 + 4 + 4 + 4 + 8 = 23 bytes.
  EXPECT_EQ(Hex(bytes), "AB 34 12 EF CD AB 89 FE FF FF FF 00 00 C0 3F 00 00 00 00 00 00 00 C0");

  CMemFile file(bytes);
  CArchive ar(file, CArchive::load);
  EXPECT_EQ(ar.ReadByte(), 0xAB);
  EXPECT_EQ(ar.ReadWord(), 0x1234);
  EXPECT_EQ(ar.ReadDword(), 0x89ABCDEFu);
  EXPECT_EQ(ar.ReadInt(), -2);
  EXPECT_EQ(ar.ReadFloat(), 1.5f);
  EXPECT_EQ(ar.ReadDouble(), -2.0);
  // Nothing left over means that the reads consumed exactly the widths that the writes produced.
  EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchivePrimitives, FloatsAndDoublesKeepEveryBit) {
  const uint32_t floatBits[] = {
      0x7F800001u /* signalling NaN */,     0xFFC00123u /* NaN with payload */, 0x80000000u /* -0 */,
      0x00000001u /* smallest subnormal */, 0x7F800000u /* infinity */,         0x3F9D70A4u /* 1.23 */};
  const uint64_t doubleBits[] = {0x7FF0000000000001ull, 0xFFF8000000ABCDEFull, 0x8000000000000000ull,
                                 0x0000000000000001ull, 0x3FF0000000000001ull};
  auto bytes = Stored([&](CArchive& ar) {
    for (uint32_t b : floatBits) {
      float f;
      // Copying the bytes sets the exact pattern. Assigning the integer to the float would convert
      // its numeric value instead.
      std::memcpy(&f, &b, 4);
      ar.WriteFloat(f);
    }
    for (uint64_t b : doubleBits) {
      double d;
      std::memcpy(&d, &b, 8);
      ar.WriteDouble(d);
    }
  });
  ByteBuilder expected;
  for (uint32_t b : floatBits) expected.u32(b);
  for (uint64_t b : doubleBits) expected.u64(b);
  EXPECT_EQ(bytes, expected.bytes());

  CMemFile file(bytes);
  CArchive ar(file, CArchive::load);
  for (uint32_t b : floatBits) {
    float f = ar.ReadFloat();
    uint32_t got;
    std::memcpy(&got, &f, 4);
    // The comparison is on integers because a NaN is unequal to itself and -0 equals +0, so
    // comparing floats would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(got, b);
  }
  for (uint64_t b : doubleBits) {
    double d = ar.ReadDouble();
    uint64_t got;
    std::memcpy(&got, &d, 8);
    EXPECT_EQ(got, b);
  }
}

TEST(ArchivePrimitives, EveryReadPastTheEndIsAFormatError) {
  const std::vector<uint8_t> three = {1, 2, 3};
  EXPECT_EQ(LoadError(three, [](CArchive& ar) { ar.ReadDword(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(three, [](CArchive& ar) { ar.ReadFloat(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(three, [](CArchive& ar) { ar.ReadInt(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError({1, 2, 3, 4, 5, 6, 7}, [](CArchive& ar) { ar.ReadDouble(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError({1}, [](CArchive& ar) { ar.ReadWord(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError({}, [](CArchive& ar) { ar.ReadByte(); }), ArchiveError::EndOfFile);
  // The first word takes two of the three bytes and the second finds only one. The next line reads
  // a word and a byte, exactly three, and must succeed.
  EXPECT_EQ(LoadError(three, [](CArchive& ar) { ar.ReadWord(), ar.ReadWord(); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(three, [](CArchive& ar) { ar.ReadWord(), ar.ReadByte(); }), std::nullopt);

  CMemFile file(three);
  CArchive ar(file, CArchive::load);
  // LoadError keeps only the cause, so the message text needs an archive and a try block of its
  // own. FAIL covers the case where nothing is thrown.
  try {
    ar.ReadDouble();
    FAIL();
  } catch (const CArchiveException& e) {
    EXPECT_STREQ(e.what(), "Unexpected file format.");
  }
}

TEST(ArchiveShortText, IsALengthAndTheBytesWithoutTerminator) {
  EXPECT_EQ(Hex(Stored([](CArchive& ar) { ar.WriteShortText("MB20"); })), "04 00 00 00 4D 42 32 30");
  EXPECT_EQ(Hex(Stored([](CArchive& ar) { ar.WriteShortText(""); })), "00 00 00 00");
}

TEST(ArchiveShortText, RefusesLengthsBeyondTheTargetOrTheBytes) {
  const std::string fifteen(15, 'x');
  std::string read;
  auto readName = [&](CArchive& ar) { read = ar.ReadShortText(15); };
  EXPECT_EQ(LoadError(ByteBuilder().shortText(fifteen).bytes(), readName), std::nullopt);
  EXPECT_EQ(read, fifteen);
  // All 16 bytes are present here, so the refusal comes from the limit of 15 and not from the end
  // of the file.
  EXPECT_EQ(LoadError(ByteBuilder().shortText(std::string(16, 'x')).bytes(), readName),
            ArchiveError::BadLength);
  // The limit is tested before the remaining bytes: only three bytes follow, yet the cause is
  // BadLength. The length 5 in the next check is within 15, so there the missing bytes decide.
  EXPECT_EQ(LoadError(ByteBuilder().u32(0xFFFFFFFF).raw("abc").bytes(), readName), ArchiveError::BadLength);
  EXPECT_EQ(LoadError(ByteBuilder().u32(5).raw("abc").bytes(), readName), ArchiveError::EndOfFile);
  // With the largest possible limit no length is too long for the target, so the check against the
  // remaining bytes has to catch this one.
  EXPECT_EQ(LoadError(ByteBuilder().u32(0xFFFFFFFF).bytes(),
                      [](CArchive& ar) { ar.ReadShortText(std::numeric_limits<size_t>::max()); }),
            ArchiveError::EndOfFile);
  // Embedded zero bytes are kept as read.
  EXPECT_EQ(LoadError(ByteBuilder().u32(3).raw(std::string("a\0b", 3)).bytes(), readName), std::nullopt);
  // The explicit size is needed because building the string from a bare literal would stop at the
  // zero byte.
  EXPECT_EQ(read, std::string("a\0b", 3));
}

// 0xFFFE is the last count that fits in the plain word. 0xFFFF must already take the long form,
// since a word of FF FF announces the double word.
TEST(ArchiveCount, UsesAWordOrTheEscapeAndADoubleWord) {
  struct Case {
    uint32_t count;
    const char* hex;
  } cases[] = {
      {0, "00 00"},
      {3, "03 00"},
      {0xFFFE, "FE FF"},
      {0xFFFF, "FF FF FF FF 00 00"},
      {0x12345678, "FF FF 78 56 34 12"},
  };
  for (const auto& c : cases) {
    auto bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_EQ(Hex(bytes), c.hex) << c.count;
    uint32_t read = 0;
    // An element size of 0 asks for no bytes after the count, so even 0x12345678 reads back from
    // six bytes.
    EXPECT_EQ(LoadError(bytes, [&](CArchive& ar) { read = ar.ReadCount(0); }), std::nullopt);
    EXPECT_EQ(read, c.count);
  }
}

TEST(ArchiveCount, MustFitTheRemainingBytes) {
  // The zeros stand for the elements that a count announces.
  auto withTail = [](uint32_t count, size_t tail) { return ByteBuilder().count(count).zeros(tail).bytes(); };
  // Five elements of 2 bytes need 10 bytes, so a tail of 10 just passes and a tail of 9 is one
  // short.
  EXPECT_EQ(LoadError(withTail(5, 10), [](CArchive& ar) { ar.ReadCount(2); }), std::nullopt);
  EXPECT_EQ(LoadError(withTail(5, 9), [](CArchive& ar) { ar.ReadCount(2); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(withTail(0xFFFFFFFF, 16), [](CArchive& ar) { ar.ReadCount(); }),
            ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(withTail(0x7FFFFFFF, 16), [](CArchive& ar) { ar.ReadCount(); }),
            ArchiveError::EndOfFile);
  // The escape is complete, but only one of the four bytes of the double word follows.
  EXPECT_EQ(LoadError({0xFF, 0xFF, 1}, [](CArchive& ar) { ar.ReadCount(); }), ArchiveError::EndOfFile);
}

TEST(ArchiveSkip, StaysWithinTheFile) {
  const std::vector<uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  uint8_t after = 0;
  // Skipping 8 bytes leaves the position at index 8, whose value is also 8.
  EXPECT_EQ(LoadError(bytes, [&](CArchive& ar) { ar.Skip(8), after = ar.ReadByte(); }), std::nullopt);
  EXPECT_EQ(after, 8);
  // Skipping exactly to the end is allowed; one byte more is not.
  EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { ar.Skip(10); }), std::nullopt);
  EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { ar.Skip(11); }), ArchiveError::EndOfFile);
  EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { ar.Skip(0xFFFFFFFF); }), ArchiveError::EndOfFile);
  // The byte read first puts the position at 1, and 1 + UINT64_MAX wraps to 0 in 64 bits. A bounds
  // check that simply added the two would let this through.
  EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { ar.ReadByte(), ar.Skip(UINT64_MAX); }),
            ArchiveError::EndOfFile);
}

TEST(ArchiveProbe, ReadsWhatIsThereAndRewinds) {
  const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
  CMemFile file(bytes);
  CArchive ar(file, CArchive::load);
  uint8_t head[64];
  // Unlike the fixed-width reads, asking for 64 bytes when 5 are there is no error: the return
  // value tells how much was read.
  EXPECT_EQ(ar.ReadAvailable(head, sizeof head), 5u);
  EXPECT_EQ(ar.Remaining(), 0u);
  ar.SeekToBegin();
  EXPECT_EQ(ar.ReadByte(), 1);
}

TEST(ArchiveMode, WritingWhileLoadingAndReadingWhileStoringAreProgramErrors) {
  CMemFile file;
  CArchive storing(file, CArchive::store);
  // LoadError catches only CArchiveException, so the std::logic_error for misuse of the mode is
  // checked directly on the archives.
  EXPECT_THROW(storing.ReadByte(), std::logic_error);
  CArchive loading(file, CArchive::load);
  EXPECT_THROW(loading.WriteByte(1), std::logic_error);
  EXPECT_TRUE(storing.IsStoring());
  EXPECT_TRUE(loading.IsLoading());
}

}  // namespace
}  // namespace quorel
