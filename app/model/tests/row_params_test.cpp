/*
 * Pins the archive form of the row records down to single bytes, with their defaults and the
 * limits on their names. Expected bytes come from layout tables, from ByteBuilder or as written
 * hex, never from the records' own storing code, so a mistake made alike in storing and loading
 * still shows. The version given to StoreRecord and LoadRecord decides which members of a chemical
 * record are present. Where a load must leave a member alone, the test plants a value that is not
 * its default.
 */
#include "row_params.h"

#include <gtest/gtest.h>

#include "archive_test_util.h"
#include "record_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::Hex;
using test::LoadRecord;
using test::StoreRecord;

TEST(RowRecords, StoreAndLoadTheirLayoutAtEveryVersion) {
  {
    // Each record has its own block, so the trace ends with it and a failure names only the record
    // it belongs to.
    SCOPED_TRACE("CChemicalParam");
    test::CheckLayoutAtEveryVersion(test::ChemicalLayout());
  }
  {
    SCOPED_TRACE("CFluxParam");
    test::CheckLayoutAtEveryVersion(test::FluxLayout());
  }
  {
    SCOPED_TRACE("CPowerConsumeParam");
    test::CheckLayoutAtEveryVersion(test::PowerLayout());
  }
  {
    SCOPED_TRACE("CTankParam");
    test::CheckLayoutAtEveryVersion(test::TankLayout());
  }
  {
    SCOPED_TRACE("CRunCostParam");
    test::CheckLayoutAtEveryVersion(test::RunCostLayout());
  }
  {
    SCOPED_TRACE("CTotalCostParam");
    test::CheckLayoutAtEveryVersion(test::TotalCostLayout());
  }
}

TEST(RowRecords, StartWithTheirDefaults) {
  CPowerConsumeParam power;
  EXPECT_EQ(power.PumpEfficiency, 85.0f);
  EXPECT_EQ(power.MotorEfficiency, 95.0f);
  for (float f : {power.Head, power.DesignHead, power.PumpFlow, power.RunFraction, power.Power})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(power.ItemID, 0);

  CChemicalParam chemical;
  EXPECT_EQ(chemical.Density, 1.0f);
  for (float f : {chemical.DoseCont, chemical.Price, chemical.Concentrate, chemical.Consumption})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(chemical.Type, 0);
  EXPECT_EQ(chemical.PriceKnown, 0);
  EXPECT_TRUE(chemical.ChemName.empty());
  EXPECT_TRUE(chemical.Name.empty());
  EXPECT_EQ(chemical.ID, 0u);

  CFluxParam flux;
  CTankParam tank;
  CRunCostParam run;
  CTotalCostParam total;
  for (float f : {flux.MaxFlow, flux.MinFlow, flux.AvgFlow, tank.Volume, run.Amount, run.UnitPrice, run.Cost,
                  total.TotalCost, total.UnitCost})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(tank.Count, 0);
}

TEST(RowRecords, StoreMembersInFileOrderNotDeclarationOrder) {
  CFluxParam flux;
  // Three different values show the order: 1.0 is 00 00 80 3F with the low byte first, so the file
  // holds maximum, average, minimum.
  flux.MaxFlow = 1, flux.MinFlow = 2, flux.AvgFlow = 3;
  // Empty name, ID 0, ItemID 0, then 1.0, 3.0, 2.0.
  EXPECT_EQ(Hex(StoreRecord(flux, 0x30100)),
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 40 40 00 00 00 40");

  CTotalCostParam total;
  // The unit cost, 2.0 or 00 00 00 40, comes first in the file although the total is set first
  // here.
  total.TotalCost = 1, total.UnitCost = 2;
  EXPECT_EQ(Hex(StoreRecord(total, 0x30100)), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 00 00 80 3F");

  CPowerConsumeParam power;
  power.Head = 1, power.PumpFlow = 2;
  auto bytes = StoreRecord(power, 0x30100);
  // Bytes 20 to 27 are two floats, the pump flow 2.0 and then the head 1.0.
  EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin() + 20, bytes.begin() + 28)), "00 00 00 40 00 00 80 3F");
}

TEST(ChemicalParam, CarriesDensityAndPriceKnownOnlyFromTheirVersions) {
  CChemicalParam c;
  c.ChemName = "NaOH";
  c.Density = 1.5f;
  c.PriceKnown = 1;
  // The part common to all versions. Later versions only append to it: 0x22000 adds the density,
  // 0x22100 the price flag after that.
  const auto base = ByteBuilder().shortText("").u32(0).shortText("NaOH").i32(0).f32(0).f32(0).f32(0).f32(0);
  EXPECT_EQ(StoreRecord(c, 0x20000), base.bytes());
  EXPECT_EQ(StoreRecord(c, 0x22000), ByteBuilder(base).f32(1.5f).bytes());
  EXPECT_EQ(StoreRecord(c, 0x22100), ByteBuilder(base).f32(1.5f).i32(1).bytes());

  CChemicalParam planted;
  planted.Density = 2.5f;
  planted.PriceKnown = 7;
  // Loading an old record does not reset what it lacks: 2.5 and 7 stay, not the defaults 1.0 and
  // 0.
  EXPECT_EQ(LoadRecord(planted, base.bytes(), 0x20000), 0u);
  EXPECT_EQ(planted.ChemName, "NaOH");
  EXPECT_EQ(planted.Density, 2.5f);
  EXPECT_EQ(planted.PriceKnown, 7);
}

TEST(RecordNames, FifteenCharactersLoadAndLongerOnesAreRefused) {
  // Writes the claimed length but at most 64 characters, so a claim of 0xFFFFFFFF needs no such
  // memory in the test.
  auto withName = [](uint32_t length) {
    ByteBuilder b;
    b.u32(length).raw(std::string(std::min<uint32_t>(length, 64), 'n')).u32(9).i32(1).f32(0).f32(0);
    return b.bytes();
  };
  CTankParam tank;
  EXPECT_EQ(LoadRecord(tank, withName(15), 0x30100), 0u);
  EXPECT_EQ(tank.Name, std::string(15, 'n'));
  EXPECT_EQ(tank.ID, 9u);

  // 16 is the first length refused: 15 characters and the closing zero fill a buffer of 16. The
  // largest values also catch a length treated as signed or increased by one before the check.
  for (uint32_t length : {16u, 17u, 64u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    CTankParam t;
    auto error = test::LoadError(withName(length), [&](CArchive& ar) {
      ar.SetFileVersion(0x30100);
      t.Serialize(ar);
    });
    EXPECT_EQ(error, ArchiveError::BadLength) << length;
    EXPECT_TRUE(t.Name.empty());
  }

  // A chemical name longer than its buffer is refused the same way.
  CChemicalParam c;
  auto bytes = ByteBuilder().shortText("").u32(0).shortText("sodium hydroxide").bytes();  // 16 characters
  EXPECT_EQ(test::LoadError(bytes, [&](CArchive& ar) { c.Serialize(ar); }), ArchiveError::BadLength);
}

TEST(RecordNames, EndAtAZeroByteAsTheirBufferDid) {
  CTankParam tank;
  // The explicit length 5 keeps the inner zero in the string. All five bytes must be consumed
  // although only "ab" is kept, or the fields after the name would be read from the wrong place.
  auto bytes = ByteBuilder().shortText(std::string("ab\0cd", 5)).u32(0).i32(0).i32(0).f32(0).bytes();
  EXPECT_EQ(LoadRecord(tank, bytes, 0x30100), 0u);
  EXPECT_EQ(tank.Name, "ab");
}

}  // namespace
}  // namespace quorel
