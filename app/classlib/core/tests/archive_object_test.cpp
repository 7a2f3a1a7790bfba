/*
 * Checks how objects are laid out in an archive and which layouts are refused on loading. Small
 * classes around CTestBase are written through a storing archive and the bytes compared with
 * hand-built ones, then read back against kClasses. ReadItems drives most of the reading, and
 * LoadError gives the ArchiveError a load ended with, or nullopt when it went through. The
 * expected tags depend on the order of the writes, since each new class and object takes the next
 * number.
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

// Has run-time class information but no factory or schema, so it serves as the expected kind for
// reading and as the class that can be neither written nor created.
class CTestBase : public CObject {
  QUOREL_DECLARE_DYNAMIC(CTestBase)
};
QUOREL_IMPLEMENT_DYNAMIC(CTestBase, CObject)

// Nine letters, as the library's chemical class name.
class CTestItem : public CTestBase {
  QUOREL_DECLARE_SERIAL(CTestItem)
 public:
  // Starts at -1, which shows as FF FF FF FF in the bytes of items a test leaves alone.
  int32_t value = -1;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar.WriteInt(value);
    else
      value = ar.ReadInt();
  }
};
QUOREL_IMPLEMENT_SERIAL(CTestItem, CTestBase, 1)

class CTestLeaf : public CTestBase {
  // Inherits the empty CObject::Serialize, so a leaf in the archive is nothing but its class tag.
  QUOREL_DECLARE_SERIAL(CTestLeaf)
};
QUOREL_IMPLEMENT_SERIAL(CTestLeaf, CTestBase, 1)

// Holds one new object of its own, read while the node itself is already numbered.
class CTestNode : public CTestBase {
  QUOREL_DECLARE_SERIAL(CTestNode)
 public:
  // Must be set before a node is stored if the bytes are to load again: a null child is written as
  // tag 0, which ReadNewObject refuses.
  std::unique_ptr<CObject> child;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar.WriteObject(child.get());
    else
      child = ar.ReadNewObject(RuntimeClassOf<CTestBase>());
  }
};
QUOREL_IMPLEMENT_SERIAL(CTestNode, CTestBase, 1)

// Not a CTestBase: foreign to the lists below.
class CForeign : public CObject {
  QUOREL_DECLARE_SERIAL(CForeign)
};
QUOREL_IMPLEMENT_SERIAL(CForeign, CObject, 1)

class CTwoSchema : public CTestBase {
  // Its schema differs from the others' 1, which shows that the number is compared with the
  // class's own and not with a constant.
  QUOREL_DECLARE_SERIAL(CTwoSchema)
};
QUOREL_IMPLEMENT_SERIAL(CTwoSchema, CTestBase, 2)

const CClassTable kClasses{RuntimeClassOf<CTestItem>(), RuntimeClassOf<CTestLeaf>(),
                           RuntimeClassOf<CTestNode>(), RuntimeClassOf<CForeign>(),
                           RuntimeClassOf<CTwoSchema>()};

// Appends the introduction of a class met for the first time; the caller adds the object's data.
// The builder is taken by value, so a shared prefix can be extended in several ways.
ByteBuilder NewClass(ByteBuilder b, uint16_t schema, std::string_view name) {
  return b.u16(0xFFFF).u16(schema).u16(static_cast<uint16_t>(name.size())).raw(name);
}

// Reads `count` new CTestBase objects; returns the values of the items among them.
std::vector<int32_t> ReadItems(CArchive& ar, size_t count) {
  std::vector<int32_t> values;
  for (size_t i = 0; i < count; ++i) {
    // The object dies at the end of each round; the archive needs only its number and class, so
    // later tags still resolve.
    auto object = ar.ReadNewObject(RuntimeClassOf<CTestBase>());
    if (object->IsKindOf(RuntimeClassOf<CTestItem>()))
      values.push_back(static_cast<CTestItem&>(*object).value);
  }
  return values;
}

TEST(ArchiveObject, WritesTheClassOnceAndThenRefersToIt) {
  CTestItem a, b, c;
  a.value = 10, b.value = 20, c.value = 30;
  auto bytes = Stored([&](CArchive& ar) {
    ar.WriteCount(3);
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    ar.WriteObject(&c);
  });
  // The count 3, then tag FFFF, schema 1, name length 9, the name and the value 10. The second and
  // third items need only 01 80, the tag of class 1, before their values.
  EXPECT_EQ(Hex(bytes),
            "03 00 FF FF 01 00 09 00 43 54 65 73 74 49 74 65 6D 0A 00 00 00 "
            "01 80 14 00 00 00 01 80 1E 00 00 00");

  CMemFile file(bytes);
  CArchive ar(file, CArchive::load, &kClasses);
  // An element takes at least the two bytes of its tag, so 2 is the smallest size that holds for
  // any object.
  uint32_t n = ar.ReadCount(2);
  ASSERT_EQ(n, 3u);
  std::vector<std::unique_ptr<CTestItem>> items;
  for (uint32_t i = 0; i < n; ++i) items.push_back(ar.ReadNewObject<CTestItem>());
  EXPECT_EQ(items[0]->value, 10);
  EXPECT_EQ(items[1]->value, 20);
  EXPECT_EQ(items[2]->value, 30);
  EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchiveObject, NumbersClassesAndObjectsInOneSequence) {
  // Classes and objects share one numbering: CTestItem 1, a 2, CTestLeaf 3, leaf 4, b 5.
  CTestItem a, b;
  CTestLeaf leaf, leaf2;
  auto bytes = Stored([&](CArchive& ar) {
    ar.WriteObject(&a);
    ar.WriteObject(&leaf);
    ar.WriteObject(&b);
    ar.WriteObject(&leaf2);
    ar.WriteObject(&a);  // again: a reference to object 2
    ar.WriteObject(nullptr);
  });
  ByteBuilder expected = NewClass(ByteBuilder(), 1, "CTestItem").i32(-1);
  expected = NewClass(expected, 1, "CTestLeaf");
  // In turn: b with class 1, leaf2 with class 3 and no data, the reference to a, and null.
  expected.u16(0x8001).i32(-1).u16(0x8003).u16(0x0002).u16(0x0000);
  EXPECT_EQ(Hex(bytes), Hex(expected.bytes()));

  // The reader follows the same numbering; it stops at the reference, which it refuses.
  std::vector<int32_t> values;
  EXPECT_EQ(LoadError(
                bytes, [&](CArchive& ar) { values = ReadItems(ar, 5); }, &kClasses),
            ArchiveError::BadTag);
  // The last four bytes are the two word tags of the reference and the null; without them only new
  // objects remain.
  std::vector<uint8_t> firstFour(bytes.begin(), bytes.end() - 4);
  EXPECT_EQ(LoadError(
                firstFour, [&](CArchive& ar) { values = ReadItems(ar, 4); }, &kClasses),
            std::nullopt);
  // Four objects are read but only a and b are items, so two values come back.
  EXPECT_EQ(values, (std::vector<int32_t>{-1, -1}));
}

TEST(ArchiveObject, NumbersAnObjectBeforeItsData) {
  // node 2 holds leaf class 3 and leaf 4; a later leaf refers to class 3.
  CTestNode node;
  node.child = std::make_unique<CTestLeaf>();
  CTestLeaf later;
  auto bytes = Stored([&](CArchive& ar) {
    ar.WriteObject(&node);
    ar.WriteObject(&later);
  });
  // The node's data is its child, so the two class introductions stand directly one after the
  // other.
  ByteBuilder expected = NewClass(NewClass(ByteBuilder(), 1, "CTestNode"), 1, "CTestLeaf");
  // If the node were numbered after its child, the leaf class would be 2 and this tag 0x8002.
  expected.u16(0x8003);
  EXPECT_EQ(Hex(bytes), Hex(expected.bytes()));
  EXPECT_EQ(LoadError(
                bytes,
                [](CArchive& ar) {
                  auto n = ar.ReadNewObject<CTestNode>();
                  ASSERT_TRUE(n->child && n->child->IsKindOf(RuntimeClassOf<CTestLeaf>()));
                  auto l = ar.ReadNewObject(RuntimeClassOf<CTestLeaf>());
                  EXPECT_TRUE(l->IsKindOf(RuntimeClassOf<CTestLeaf>()));
                },
                &kClasses),
            std::nullopt);
}

TEST(ArchiveObject, UsesTheBigTagForIndexesFrom0x7FFF) {
  // CTestItem is class 1, the items 2 to 0x8000; CTestLeaf then is 0x8001.
  std::vector<CTestItem> items(0x7FFF);
  // The vector has its full size before anything is stored, so the addresses by which the archive
  // knows the items do not change. Item i gets number i + 2.
  for (size_t i = 0; i < items.size(); ++i) items[i].value = static_cast<int32_t>(i);
  CTestLeaf leaf1, leaf2;
  auto bytes = Stored([&](CArchive& ar) {
    // By reference, because a loop copy would not have the address that the later references look
    // up.
    for (const auto& item : items) ar.WriteObject(&item);
    ar.WriteObject(&items[0x7FFC]);  // object 0x7FFE: still a word
    ar.WriteObject(&items[0x7FFD]);  // object 0x7FFF: the big form
    ar.WriteObject(&leaf1);
    ar.WriteObject(&leaf2);
  });
  ByteBuilder tail;
  tail.u16(0x7FFE).u16(0x7FFF).u32(0x7FFF);
  tail = NewClass(tail, 1, "CTestLeaf");
  // The big form marks a class in the top bit of the double word, so class 0x8001 is stored as
  // 0x80008001.
  tail.u16(0x7FFF).u32(0x80000000u | 0x8001);
  std::vector<uint8_t> end(bytes.end() - static_cast<long>(tail.size()), bytes.end());
  EXPECT_EQ(Hex(end), Hex(tail.bytes()));

  // A class referred to by the big form reads as any other.
  std::vector<uint8_t> list(bytes.begin(), bytes.end() - static_cast<long>(tail.size()));
  ByteBuilder readable;
  readable.raw(list);
  readable = NewClass(readable, 1, "CTestLeaf");
  // Two more elements by the big form: a leaf of class 0x8001, and an item of class 1, an index
  // the writer would put in a word but the reader takes in either form.
  readable.u16(0x7FFF).u32(0x80000000u | 0x8001).u16(0x7FFF).u32(0x80000000u | 1).i32(77);
  std::vector<int32_t> values;
  EXPECT_EQ(LoadError(
                readable.bytes(), [&](CArchive& ar) { values = ReadItems(ar, 0x7FFF + 3); }, &kClasses),
            std::nullopt);
  // The 0x7FFF items of the list and the one added at the end; the two leaves give no value.
  ASSERT_EQ(values.size(), 0x8000u);
  EXPECT_EQ(values[0x7FFE], 0x7FFE);
  EXPECT_EQ(values.back(), 77);
}

TEST(ArchiveObject, RefusesEveryElementThatIsNotANewObjectOfTheExpectedKind) {
  // Leaves index 2 taken by an object and index 3 as the first one free, which the cases below aim
  // their tags at.
  const ByteBuilder item = NewClass(ByteBuilder(), 1, "CTestItem").i32(5);  // class 1, object 2
  // One malformed element each. The order of the checks decides the error: a name length of 64 or
  // 0xFFFF is refused before the name is read, so it is BadClass even where no name follows, while
  // a name cut short within the limit is EndOfFile.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ArchiveError error;
  } cases[] = {
      {"null element", ByteBuilder().u16(0).bytes(), ArchiveError::BadTag},
      {"reference to an object", ByteBuilder(item).u16(0x0002).bytes(), ArchiveError::BadTag},
      {"reference to an object not met", ByteBuilder().u16(0x0001).bytes(), ArchiveError::BadTag},
      {"class tag naming an object", ByteBuilder(item).u16(0x8002).i32(1).bytes(), ArchiveError::BadTag},
      {"class tag out of range", ByteBuilder(item).u16(0x8003).i32(1).bytes(), ArchiveError::BadTag},
      {"class tag zero", ByteBuilder().u16(0x8000).i32(1).bytes(), ArchiveError::BadTag},
      {"class tag before any class", ByteBuilder().u16(0x8001).i32(1).bytes(), ArchiveError::BadTag},
      {"big reference to an object", ByteBuilder(item).u16(0x7FFF).u32(2).bytes(), ArchiveError::BadTag},
      {"big class tag out of range", ByteBuilder(item).u16(0x7FFF).u32(0x80000003).bytes(),
       ArchiveError::BadTag},
      {"big class tag naming an object", ByteBuilder(item).u16(0x7FFF).u32(0x80000002).bytes(),
       ArchiveError::BadTag},
      {"big class tag at the top", ByteBuilder(item).u16(0x7FFF).u32(0xFFFFFFFF).bytes(),
       ArchiveError::BadTag},
      {"unknown class", NewClass(ByteBuilder(), 1, "CUnknown").i32(0).bytes(), ArchiveError::BadClass},
      {"name in other case", NewClass(ByteBuilder(), 1, "CTESTITEM").i32(0).bytes(), ArchiveError::BadClass},
      {"name with a trailing zero", NewClass(ByteBuilder(), 1, std::string("CTestItem\0", 10)).i32(0).bytes(),
       ArchiveError::BadClass},
      {"abstract base", NewClass(ByteBuilder(), 1, "CTestBase").bytes(), ArchiveError::BadClass},
      {"foreign class", NewClass(ByteBuilder(), 1, "CForeign").bytes(), ArchiveError::BadClass},
      {"name of 64 bytes", NewClass(ByteBuilder(), 1, std::string(64, 'C')).bytes(), ArchiveError::BadClass},
      {"name length 0xFFFF", ByteBuilder().u16(0xFFFF).u16(1).u16(0xFFFF).bytes(), ArchiveError::BadClass},
      {"schema 2", NewClass(ByteBuilder(), 2, "CTestItem").i32(0).bytes(), ArchiveError::BadSchema},
      {"schema 0", NewClass(ByteBuilder(), 0, "CTestItem").i32(0).bytes(), ArchiveError::BadSchema},
      {"schema 1 of a schema 2 class", NewClass(ByteBuilder(), 1, "CTwoSchema").bytes(),
       ArchiveError::BadSchema},
      {"name cut short", ByteBuilder().u16(0xFFFF).u16(1).u16(9).raw("CTest").bytes(),
       ArchiveError::EndOfFile},
  };
  for (const auto& c : cases) {
    // The first element of `item` is read when the case builds on it.
    const bool afterItem =
        c.bytes.size() > item.size() && std::equal(item.bytes().begin(), item.bytes().end(), c.bytes.begin());
    // A case that starts with the item's bytes needs two reads, the first of which succeeds; the
    // others fail on their first.
    EXPECT_EQ(LoadError(
                  c.bytes, [&](CArchive& ar) { ReadItems(ar, afterItem ? 2 : 1); }, &kClasses),
              c.error)
        << c.what;
  }
  // The item itself is well formed and its class is in the table; only the kind asked for does not
  // fit.
  EXPECT_EQ(LoadError(
                ByteBuilder(item).bytes(), [](CArchive& ar) { ar.ReadNewObject<CForeign>(); }, &kClasses),
            ArchiveError::BadClass);
  // Without a class table nothing can be created.
  EXPECT_EQ(LoadError(item.bytes(), [](CArchive& ar) { ReadItems(ar, 1); }), ArchiveError::BadClass);
  // A schema-2 class reads with its own schema.
  EXPECT_EQ(LoadError(
                NewClass(ByteBuilder(), 2, "CTwoSchema").bytes(), [](CArchive& ar) { ReadItems(ar, 1); },
                &kClasses),
            std::nullopt);
}

TEST(ArchiveObject, TruncatedListsAreFormatErrorsAtEveryOffset) {
  CTestItem a, b;
  CTestNode node;
  // Puts an object inside another, so that some cuts fall within a nested load.
  node.child = std::make_unique<CTestItem>();
  auto bytes = Stored([&](CArchive& ar) {
    ar.WriteCount(3);
    ar.WriteObject(&a);
    ar.WriteObject(&node);
    ar.WriteObject(&b);
  });
  auto readList = [](CArchive& ar) {
    uint32_t n = ar.ReadCount(2);
    // Not a CArchiveException, so a wrong count is kept apart from a format error. Cuts inside the
    // count itself already fail in ReadCount.
    if (n != 3) throw std::logic_error("count");
    ReadItems(ar, n);
  };
  // The whole list must load first, or the failures below would prove nothing about the cuts.
  ASSERT_EQ(LoadError(bytes, readList, &kClasses), std::nullopt);
  // Tries each shorter length from the empty file to one byte missing. Which error comes up
  // depends on the cut, so only its presence is checked.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_TRUE(LoadError(cut, readList, &kClasses).has_value()) << n;
  }
}

TEST(ArchiveObject, WritesOnlySerializableClasses) {
  CTestBase abstractOne;
  CMemFile file;
  CArchive ar(file, CArchive::store);
  // WriteObject looks at the class before it writes a tag, and this one has no factory. No class
  // table is needed for storing.
  EXPECT_THROW(ar.WriteObject(&abstractOne), std::logic_error);
}

}  // namespace
}  // namespace quorel
