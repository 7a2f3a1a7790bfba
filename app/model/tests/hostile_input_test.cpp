// Damaged and hostile bytes in the records' layouts: each is refused with a format error, never
// read past its end, allocated by an untrusted length or created as the wrong class.
#include <gtest/gtest.h>

#include "archive_test_util.h"
#include "class_table.h"
#include "file_versions.h"
#include "record_layouts.h"
#include "system_unit.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::LoadError;

// The design records in the project file's order, stored or loaded under the archive's version.
struct Records {
  CSystemParam system;
  CWaterQualityParam water;
  CProcedureParam procedure;
  CSystemUnit units;
  // The stream carries no row counts, so these array lengths are part of the layout: changing one
  // shifts every record that follows.
  CFluxParam flux[11];
  CPowerConsumeParam power[11];
  CTankParam tank[5];
  CRunCostParam runCost[19];
  CTotalCostParam totalCost[3];
  CChemicalParam chemical[9];

  // One routine both stores and loads, with the archive deciding the direction, so the order of
  // the calls is the file layout and cannot differ between the two.
  void Serialize(CArchive& ar) {
    system.Serialize(ar);
    water.Serialize(ar);
    procedure.Serialize(ar);
    // Storing and loading ask the same question of the same version, so the units are either
    // written and read or skipped on both sides.
    if (ProjectHasUnitsAfterProcedure(ar.GetFileVersion())) units.Serialize(ar);
    for (auto& r : flux) r.Serialize(ar);
    for (auto& r : power) r.Serialize(ar);
    for (auto& r : tank) r.Serialize(ar);
    for (auto& r : runCost) r.Serialize(ar);
    for (auto& r : totalCost) r.Serialize(ar);
    for (auto& r : chemical) r.Serialize(ar);
  }
};

std::vector<uint8_t> StoredRecords(uint32_t v) {
  Records r;
  // 300 characters do not fit a one-byte length, so some of the cuts below fall inside the longer
  // prefix as well as inside the text.
  r.water.DesignNote = std::string(300, 'd');  // a string with a three-byte prefix
  r.chemical[4].ChemName = "NaOH";
  return test::Stored([&](CArchive& ar) { r.Serialize(ar); }, v);
}

TEST(HostileInput, RecordsCutAtAnyByteAreAFormatError) {
  for (uint32_t v : test::LayoutVersions()) {
    const std::vector<uint8_t> whole = StoredRecords(v);
    auto load = [](CArchive& ar) {
      auto r = std::make_unique<Records>();
      r->Serialize(ar);
      // Leftover bytes mean that loading consumed less than storing wrote, which a load that
      // merely ends without a format error would hide.
      if (ar.Remaining() != 0) throw std::logic_error("bytes left over");
    };
    // The complete image has to load exactly before the cuts prove anything; a failure here ends
    // the whole test.
    ASSERT_EQ(LoadError(whole, load, nullptr, v), std::nullopt) << std::hex << v;
    // The cuts run from the empty file to one byte short of the whole. Since the full load uses
    // every byte, each of them lacks something a record still has to read.
    for (size_t n = 0; n < whole.size(); ++n) {
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
      EXPECT_EQ(LoadError(cut, load, nullptr, v), ArchiveError::EndOfFile)
          << std::hex << v << " cut at " << n;
    }
  }
}

TEST(HostileInput, HugeLengthsAreRefusedBeforeAnythingIsAllocated) {
  // The 16-character model code is really present in its bytes, so BadLength there comes from the
  // size limit and not from the end of the data.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ArchiveError error;
  } cases[] = {
      {"name length 2^32 - 1", ByteBuilder().u32(0xFFFFFFFF).bytes(), ArchiveError::BadLength},
      {"model code of 16 characters",
       ByteBuilder().shortText("").u32(0).shortText("MB20MB20MB20MB20").bytes(), ArchiveError::BadLength},
      {"model code length 2^31", ByteBuilder().shortText("").u32(0).u32(0x80000000).bytes(),
       ArchiveError::BadLength},
  };
  for (const auto& c : cases) {
    // A new record for each case, so ModelName still holds its initial value when the load fails.
    CSystemParam p;
    EXPECT_EQ(LoadError(
                  c.bytes, [&](CArchive& ar) { p.Serialize(ar); }, nullptr, 0x30100),
              c.error)
        << c.what;
    EXPECT_EQ(p.ModelName, "MB20") << c.what;  // the buffer was never touched
  }

  // A design note whose prefix promises far more than the file holds.
  ByteBuilder water;
  // These are the fields stored ahead of the design note; they must be valid, or the load would
  // fail before it reaches the prefix under test.
  water.shortText("").u32(0).i32(3);
  for (int i = 0; i < 11; ++i) water.f32(1);
  // Lengths widen by escapes: a byte 0xFF leads to a 16-bit value, 0xFFFF there to 32 bits, and
  // 0xFFFFFFFF there to 64 bits. The last row thus claims 2^64 - 1 characters.
  const std::vector<uint8_t> prefixes[] = {
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFE).bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFFF).bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0x7FFFFFFF).bytes(),
      ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0xFFFFFFFFFFFFFFFFull).bytes(),
  };
  for (const auto& prefix : prefixes) {
    CWaterQualityParam w;
    // The builder is copied because appending changes it; without the copy, each prefix would land
    // behind the previous ones.
    auto bytes = ByteBuilder(water).raw(prefix).zeros(8).bytes();
    EXPECT_TRUE(LoadError(
                    bytes, [&](CArchive& ar) { w.Serialize(ar); }, nullptr, 0x30100)
                    .has_value());
    EXPECT_TRUE(w.DesignNote.empty());
  }
}

TEST(HostileInput, OnlyNewObjectsOfTheExpectedProjectClassAreCreated) {
  const CClassTable& classes = ProjectClassTable();
  const std::vector<uint8_t> units = test::Stored(
      [](CArchive& ar) {
        CSystemUnit u;
        ar.WriteObject(&u);
      },
      0x30100);
  // A new-class tag, schema 1 and the counted class name. The 400 zero bytes supply object data,
  // so a refusal has to come from the class and not from a short file.
  auto newClass = [](std::string_view name) {
    return ByteBuilder().u16(0xFFFF).u16(1).u16(static_cast<uint16_t>(name.size())).raw(name).zeros(400);
  };
  // Classes and objects share one numbering: reading the units gives their class index 1 and the
  // object index 2. So tag 2 refers back to the object, and 0x8002 asks for a class at an index
  // that holds an object.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ArchiveError error;
  } cases[] = {
      {"a record of another class", newClass("CSystemParam").bytes(), ArchiveError::BadClass},
      {"the records' base", newClass("CGlobeParam").bytes(), ArchiveError::BadClass},
      {"a library chemical", newClass("CChemical").bytes(), ArchiveError::BadClass},
      {"a class the table lacks", newClass("CQuorelDoc").bytes(), ArchiveError::BadClass},
      {"a platform class name", newClass("CObArray").bytes(), ArchiveError::BadClass},
      {"a null element", ByteBuilder().u16(0).bytes(), ArchiveError::BadTag},
      {"a second reference to the units", ByteBuilder().raw(units).u16(2).bytes(), ArchiveError::BadTag},
      {"a reference far out of range", ByteBuilder().raw(units).u16(0x7FFF).u32(0x7FFFFFFF).bytes(),
       ArchiveError::BadTag},
      {"a class tag naming the units object", ByteBuilder().raw(units).u16(0x8002).bytes(),
       ArchiveError::BadTag},
  };
  for (const auto& c : cases) {
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // case.
    const bool startsWithUnits =
        c.bytes.size() > units.size() && std::equal(units.begin(), units.end(), c.bytes.begin());
    auto read = [&](CArchive& ar) {
      // Reading the valid units first fills the index table, so the next read meets the bad tag.
      if (startsWithUnits) ar.ReadNewObject<CSystemUnit>();
      ar.ReadNewObject<CSystemUnit>();
    };
    EXPECT_EQ(LoadError(c.bytes, read, &classes, 0x30100), c.error) << c.what;
  }
  // The units read back as an object.
  EXPECT_EQ(LoadError(
                units, [](CArchive& ar) { ar.ReadNewObject<CSystemUnit>(); }, &classes, 0x30100),
            std::nullopt);
}

}  // namespace
}  // namespace quorel
