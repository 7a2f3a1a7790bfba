/*
 * Checks how the feed water data starts out, passes through a file of a given version and follows
 * the temperature unit. The round-trip tests store a record, load it under the same version number
 * and compare fields; old quality values turn into range codes on that load, not on the store. The
 * temperature tests build their units with Celsius and FlippedTo, because a conversion depends on
 * the change of sign between successive ComputeFactors calls, not on the current unit alone.
 */
#include "water_quality_param.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "fakes.h"
#include "record_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::FakeCatalogue;

// The second ComputeFactors call runs on unchanged indexes, so the result holds no temperature
// flip and converting with it leaves values alone. The time index is set by hand because
// kMetricUnits has kUnitSystemAnyTime, -1, in that place.
CSystemUnit Celsius() {
  CSystemUnit u;
  u.UnitIndex = kMetricUnits;
  u.UnitIndex[UNIT_TIME] = 3;
  u.ComputeFactors();
  u.ComputeFactors();
  return u;
}

// Ends on a ComputeFactors call that changes the temperature unit. Index 1 flips straight from deg
// C; index 0 has to be computed as deg F first, since deg C to deg C would be no flip.
CSystemUnit FlippedTo(int temperatureIndex) {
  CSystemUnit u = Celsius();
  if (temperatureIndex == 0) {
    u.UnitIndex[UNIT_TEMPERATURE] = 1;
    u.ComputeFactors();
  }
  u.UnitIndex[UNIT_TEMPERATURE] = temperatureIndex;
  u.ComputeFactors();
  return u;
}

// Codes 5k - 1 up to the thresholds load as themselves from every version.
void StableCodes(CWaterQualityParam& w, int seed, uint32_t) {
  // Each value is a fixed point of the migration: 49 / 5 truncates to 9, and 5 x (9 + 1) - 1 is 49
  // again. A value such as 50 would come back from an old version as 54.
  w.NTU = seed == 1 ? 49.0f : 9.0f;
  w.TOC = seed == 1 ? 39.0f : 4.0f;
  w.TSS = seed == 1 ? 14.0f : 19.0f;
}

TEST(WaterQualityParam, StartsWithTheDefaults) {
  CWaterQualityParam w;
  EXPECT_EQ(w.FeedWaterType, 3);
  EXPECT_EQ(w.NTU, 4.0f);
  EXPECT_EQ(w.pH, 7.0f);
  EXPECT_EQ(w.Mintemp, 10.0f);
  EXPECT_EQ(w.Avgtemp, 20.0f);
  for (float f : {w.TSS, w.CODMn, w.CODCr, w.Grease, w.Fe, w.ReservedQuality, w.NH3N, w.TOC}) EXPECT_EQ(f, 0);
  EXPECT_TRUE(w.DesignNote.empty());

  // The limits must survive SetDefaults, since they come from the catalogue and are no defaults of
  // a project.
  w.DesignNote = "note", w.TemperatureMin = 1, w.TemperatureMax = 35, w.NTU = 99;
  w.SetDefaults();
  EXPECT_TRUE(w.DesignNote.empty());
  EXPECT_EQ(w.NTU, 4.0f);
  EXPECT_EQ(w.TemperatureMin, 1);
  EXPECT_EQ(w.TemperatureMax, 35);
}

TEST(WaterQualityParam, StoresAndLoadsItsLayoutAtEveryVersion) {
  test::CheckLayoutAtEveryVersion(test::WaterLayout(), StableCodes);
}

// A raw 39.9 truncates to 39 and becomes 5 x (7 + 1) - 1 = 39. A value equal to its threshold is
// not above it, so 50 NTU gives 54, not 99. NaN fails both comparisons with "greater than" and
// ends as -1.
TEST(WaterQualityParam, TurnsRawValuesOfOldFilesIntoRangeCodes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float ntu, toc, tss;
    float wantNtu, wantToc, wantTss;
  } cases[] = {
      {49, 40, 0, 49, 44, -1},      {60, 40.5f, 75, 99, 41, 59},         {4.9f, 0.5f, 50, 4, 4, 54},
      {5, -3, 50.5f, 9, -1, 59},    {50, 39.9f, 5, 54, 39, 9},           {0, 0, 0, -1, -1, -1},
      {nan, -inf, inf, -1, -1, 59}, {1e30f, -1e30f, 49.99f, 99, -1, 49},
  };
  for (const auto& c : cases) {
    CWaterQualityParam source;
    source.NTU = c.ntu, source.TOC = c.toc, source.TSS = c.tss;
    const auto bytes = test::StoreRecord(source, 0x22100);
    CWaterQualityParam loaded;
    ASSERT_EQ(test::LoadRecord(loaded, bytes, 0x22100), 0u);
    EXPECT_EQ(loaded.NTU, c.wantNtu) << c.ntu;
    EXPECT_EQ(loaded.TOC, c.wantToc) << c.toc;
    EXPECT_EQ(loaded.TSS, c.wantTss) << c.tss;

    // From 0x30000 on the codes stand as stored.
    CWaterQualityParam current;
    ASSERT_EQ(test::LoadRecord(current, test::StoreRecord(source, 0x30000), 0x30000), 0u);
    // Compares bytes because NaN, one of the cases, is not equal to itself.
    EXPECT_EQ(std::memcmp(&current.NTU, &source.NTU, 4), 0) << c.ntu;
    EXPECT_EQ(std::memcmp(&current.TOC, &source.TOC, 4), 0) << c.toc;
    EXPECT_EQ(std::memcmp(&current.TSS, &source.TSS, 4), 0) << c.tss;
  }
}

// A 0x13000 record holds no TSS, so the value set before the load has to stay, while NTU 60 is
// above 50 and becomes 99.
TEST(WaterQualityParam, MigratesTSSOnlyWhenTheFileCarriesIt) {
  CWaterQualityParam source;
  source.NTU = 60;
  CWaterQualityParam loaded;
  loaded.TSS = 75;  // would become 59 if it were migrated
  ASSERT_EQ(test::LoadRecord(loaded, test::StoreRecord(source, 0x13000), 0x13000), 0u);
  EXPECT_EQ(loaded.NTU, 99);
  EXPECT_EQ(loaded.TSS, 75);
}

// The load cannot tell a code from a raw value under an old version: 199 counts as a raw value
// above 50 and returns as 99.
TEST(WaterQualityParam, RangeCodesSavedUnderAnOldVersionComeBackAsDocumented) {
  struct Case {
    float code, back;
  } cases[] = {{-1, -1}, {4, 4}, {49, 49}, {99, 99}, {199, 99}, {301, 99}, {54, 99}};
  for (const auto& c : cases) {
    CWaterQualityParam w;
    w.NTU = c.code;
    CWaterQualityParam loaded;
    ASSERT_EQ(test::LoadRecord(loaded, test::StoreRecord(w, 0x22100), 0x22100), 0u);
    EXPECT_EQ(loaded.NTU, c.back) << c.code;
  }
  CWaterQualityParam toc;
  toc.TOC = 44, toc.TSS = 64;
  CWaterQualityParam loaded;
  ASSERT_EQ(test::LoadRecord(loaded, test::StoreRecord(toc, 0x22100), 0x22100), 0u);
  EXPECT_EQ(loaded.TOC, 41);
  EXPECT_EQ(loaded.TSS, 59);
}

TEST(WaterQualityParam, ReadsADesignNoteStoredAsWideCharacters) {
  CWaterQualityParam w;
  // Identity, type, eleven floats, then the note in the wide form, then TSS.
  ByteBuilder b;
  b.shortText("").u32(0).i32(1);
  for (int i = 0; i < 11; ++i) b.f32(static_cast<float>(i));
  // The marker 0xFF, 0xFFFE announces 16-bit characters, and the 3 counts those units, not the
  // seven UTF-8 bytes the note has once loaded.
  b.u8(0xFF).u16(0xFFFE).u8(3).u16(0x8BBE).u16(0x8BA1).u16('!').f32(14);
  ASSERT_EQ(test::LoadRecord(w, b.bytes(), 0x30100), 0u);
  EXPECT_EQ(w.DesignNote, "\xE8\xAE\xBE\xE8\xAE\xA1!");
  EXPECT_EQ(w.TSS, 14);
  EXPECT_EQ(w.TOC, 1);  // stored second
  EXPECT_EQ(w.Avgtemp, 10);
}

TEST(WaterQualityParam, ConvertsTemperaturesWhenTheUnitFlips) {
  CWaterQualityParam w;
  w.TemperatureMin = 1, w.TemperatureMax = 35;
  const CSystemUnit toF = FlippedTo(1);
  w.ConvertTemperatures(&toF);
  EXPECT_EQ(w.Avgtemp, 68);
  EXPECT_EQ(w.Mintemp, 50);
  EXPECT_FLOAT_EQ(w.TemperatureMin, 33.8f);
  EXPECT_EQ(w.TemperatureMax, 95);
  const CSystemUnit toC = FlippedTo(0);
  w.ConvertTemperatures(&toC);
  EXPECT_EQ(w.Avgtemp, 20);
  EXPECT_EQ(w.Mintemp, 10);

  // A change of flow unit recomputes the factors but keeps the temperature sign, so nothing may be
  // converted.
  CSystemUnit other = Celsius();
  other.UnitIndex[UNIT_FLOW] = 2;
  other.ComputeFactors();
  w.ConvertTemperatures(&other);
  w.ConvertTemperatures(nullptr);
  EXPECT_EQ(w.Avgtemp, 20);
}

TEST(WaterQualityParam, LoadsTemperatureLimitsInTheDisplayUnit) {
  FakeCatalogue catalogue;
  catalogue.useLimits = {{{0, 9, 0}, 1.0f}, {{0, 9, 1}, 35.0f}};
  CWaterQualityParam c;
  c.LoadTemperatureLimits(catalogue, Celsius());
  EXPECT_EQ(c.TemperatureMin, 1);
  EXPECT_EQ(c.TemperatureMax, 35);

  // A new project in deg F: the factors were just reset, so the sign flips from +1.
  CSystemUnit fahrenheit;
  fahrenheit.ComputeFactors();
  CWaterQualityParam f;
  f.LoadTemperatureLimits(catalogue, fahrenheit);
  EXPECT_FLOAT_EQ(f.TemperatureMin, 33.8f);
  EXPECT_EQ(f.TemperatureMax, 95);

  // When the catalogue does not open, the limits keep their values and are not converted either,
  // although this unit holds a flip.
  FakeCatalogue closed;
  closed.openFails = true;
  CWaterQualityParam kept;
  kept.TemperatureMin = -5, kept.TemperatureMax = 50;
  kept.LoadTemperatureLimits(closed, fahrenheit);
  EXPECT_EQ(kept.TemperatureMin, -5);
  EXPECT_EQ(kept.TemperatureMax, 50);
}

}  // namespace
}  // namespace quorel
