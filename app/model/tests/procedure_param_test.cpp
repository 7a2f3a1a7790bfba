/*
 * Exercises the procedure record by storing it to bytes under a chosen version, examining or
 * patching those bytes, and loading them into a second record. Two members change their stored
 * form with the version: the CEB dip-in time switches between seconds and minutes, and the gas
 * wash interval between a whole number and a float. The last tests fill the limits from a
 * catalogue, first a fake one with chosen answers and then the real one.
 */
#include "procedure_param.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "fakes.h"
#include "ostrel.h"
#include "record_layouts.h"

namespace quorel {
namespace {

using test::FakeCatalogue;

// Offsets in a stored record with an empty name: identity 8 bytes, three ints, GasWashFrq, three
// ints, then CEBDipinTime.
constexpr size_t kGasWashFrqOffset = 8 + 12;
// The gas wash interval starts at byte 20 and takes four bytes, as an integer or as a float, so
// this offset is 20 + 4 + 12 = 36 in both forms.
constexpr size_t kDipinOffset = kGasWashFrqOffset + 4 + 12;

// Reads a little-endian 32-bit value. The top byte is made unsigned before its shift, because a
// byte of 0x80 or more would otherwise be shifted into the sign bit of an int.
int32_t IntAt(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(ProcedureParam, StartsWithTheDefaults) {
  CProcedureParam p;
  struct {
    const char* name;
    int32_t got, want;
  } ints[] = {
      {"BackWashFreq", p.BackWashFreq, 30},
      {"UpBackWashTime", p.UpBackWashTime, 30},
      {"DownBackWashTime", p.DownBackWashTime, 30},
      {"Bleed", p.Bleed, 20},
      {"GasFwdWashTime", p.GasFwdWashTime, 20},
      {"ForwardFlushTime", p.ForwardFlushTime, 60},
      {"BackWashRepTimes", p.BackWashRepTimes, 1},
      {"CEBDipinTime", p.CEBDipinTime, 10},
      {"CEBFullingTime", p.CEBFullingTime, 60},
      {"ValveActTime", p.ValveActTime, 10},
      {"CEBWIthAlkFreq", p.CEBWIthAlkFreq, 10},
      {"ReservedTimeA", p.ReservedTimeA, 15},
      {"CEBWIthAcidFreq", p.CEBWIthAcidFreq, 72},
      {"ReservedTimeB", p.ReservedTimeB, 15},
      {"ReservedTimeC", p.ReservedTimeC, 0},
      {"ReservedTimeD", p.ReservedTimeD, 0},
      {"CIPDur", p.CIPDur, 120},
      {"CIPFreq", p.CIPFreq, 30},
      {"ReservedCount", p.ReservedCount, 1},
      {"CIPLiquorReptTimes", p.CIPLiquorReptTimes, 1},
      {"CIPRacks", p.CIPRacks, 1},
      {"ReservedFlag", p.ReservedFlag, 0},
      {"BackWashFreqMin", p.BackWashFreqMin, 20},
      {"BackWashFreqMax", p.BackWashFreqMax, 60},
  };
  for (const auto& i : ints) EXPECT_EQ(i.got, i.want) << i.name;
  EXPECT_EQ(p.GasWashFrq, 60.0f);
  EXPECT_EQ(p.ReservedRate, 0.0f);
  EXPECT_EQ(p.CIPMinFlow, 1.5f);
  EXPECT_EQ(p.GasWashFrqMin, 720.0f);
  EXPECT_EQ(p.GasWashFrqMax, 0.0f);
  EXPECT_EQ(p.RecommendedGasWashFrq, 30.0f);
  EXPECT_EQ(p.RecommendedBackWashFreq, 30.0f);
}

TEST(ProcedureParam, StoresAndLoadsItsLayoutAtEveryVersion) {
  test::CheckLayoutAtEveryVersion(test::ProcedureLayout());
}

TEST(ProcedureParam, ReadsTheSoakTimeOfOldFilesInSeconds) {
  // Seconds become minutes by a division that drops the remainder toward zero: 59 gives 0, 61
  // gives 1 and -61 gives -1, not -2.
  struct Case {
    int32_t stored, minutes;
  } cases[] = {{600, 10}, {59, 0}, {61, 1}, {-61, -1}, {std::numeric_limits<int32_t>::min(), -35791394}};
  for (const auto& c : cases) {
    CProcedureParam source;
    auto bytes = test::StoreRecord(source, 0x13000);
    // Puts the test value straight into the stored bytes, lowest byte first. Storing through the
    // record could not produce 59 or 61, since the record holds whole minutes.
    for (int i = 0; i < 4; ++i)
      bytes[kDipinOffset + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.stored) >> (8 * i));
    CProcedureParam loaded;
    // Nine differs from the default of 1, so a load that reset this member would be noticed as
    // well as one that read it.
    loaded.BackWashRepTimes = 9;
    ASSERT_EQ(test::LoadRecord(loaded, bytes, 0x13000), 0u);
    EXPECT_EQ(loaded.CEBDipinTime, c.minutes) << c.stored;
    EXPECT_EQ(loaded.BackWashRepTimes, 9);  // not carried
  }
}

TEST(ProcedureParam, WritesTheSoakTimeInSecondsUpTo0x13000) {
  CProcedureParam p;
  p.CEBDipinTime = 10;
  EXPECT_EQ(IntAt(test::StoreRecord(p, 0x13000), kDipinOffset), 600);
  EXPECT_EQ(IntAt(test::StoreRecord(p, 0x10000), kDipinOffset), 600);
  EXPECT_EQ(IntAt(test::StoreRecord(p, 0x13001), kDipinOffset), 10);
  // Sixty times the largest int does not fit in 32 bits, so the stored seconds stop at the maximum
  // instead of wrapping round.
  p.CEBDipinTime = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(IntAt(test::StoreRecord(p, 0x13000), kDipinOffset), std::numeric_limits<int32_t>::max());
}

TEST(ProcedureParam, HoldsTheAirScourIntervalAsAWholeNumberBefore0x12000) {
  CProcedureParam source;
  auto bytes = test::StoreRecord(source, 0x10000);
  ASSERT_EQ(IntAt(bytes, kGasWashFrqOffset), 60);
  CProcedureParam loaded;
  // Moved off its default of 60, so that the 60 expected below can only come from the stored
  // bytes.
  loaded.GasWashFrq = 1.0f;
  ASSERT_EQ(test::LoadRecord(loaded, bytes, 0x10000), 0u);
  EXPECT_EQ(loaded.GasWashFrq, 60.0f);

  // Saving a fractional interval rounds it to the nearest minute.
  struct Case {
    float value;
    int32_t stored;
  } cases[] = {{60.4f, 60},
               {60.5f, 61},
               {-2.5f, -3},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {1e20f, std::numeric_limits<int32_t>::max()}};
  // The version is the last one with the integer form. Halves move away from zero, so 60.5 gives
  // 61 and -2.5 gives -3; NaN is stored as 0, and 1e20 as the largest int.
  for (const auto& c : cases) {
    CProcedureParam p;
    p.GasWashFrq = c.value;
    EXPECT_EQ(IntAt(test::StoreRecord(p, 0x11FFF), kGasWashFrqOffset), c.stored) << c.value;
  }
  CProcedureParam p;
  p.GasWashFrq = 60.4f;
  auto current = test::StoreRecord(p, 0x12000);
  float f;
  // From 0x12000 on the same four bytes hold the float itself, so they are copied out bit for bit
  // and the fraction survives.
  std::memcpy(&f, current.data() + kGasWashFrqOffset, 4);
  EXPECT_EQ(f, 60.4f);
}

TEST(ProcedureParam, LoadsLimitsTruncatingTheBackwashInterval) {
  FakeCatalogue catalogue;
  // The last number of a key picks the lower limit with 0 and the upper with 1. The limits under
  // 18 land in integer members and lose their fraction, 29.9 becoming 29; those under 21 stay
  // floats, so 12.5 is kept.
  catalogue.useLimits = {{{0, 18, 0}, 29.9f}, {{0, 18, 1}, 60.7f}, {{0, 21, 0}, 12.5f}, {{0, 21, 1}, 720.0f}};
  CProcedureParam p;
  EXPECT_EQ(p.GasWashFrqMin, 720.0f);
  p.LoadLimits(catalogue);
  EXPECT_EQ(p.BackWashFreqMin, 29);
  EXPECT_EQ(p.BackWashFreqMax, 60);
  EXPECT_EQ(p.GasWashFrqMin, 12.5f);
  EXPECT_EQ(p.GasWashFrqMax, 720.0f);
  // A load that opened the catalogue has to close it again, exactly once.
  EXPECT_EQ(catalogue.closes, 1);

  // These answers have no integer equivalent: NaN becomes 0 and 1e12 the largest int.
  catalogue.useLimits = {{{0, 18, 0}, std::numeric_limits<float>::quiet_NaN()}, {{0, 18, 1}, 1e12f}};
  p.LoadLimits(catalogue);
  EXPECT_EQ(p.BackWashFreqMin, 0);
  EXPECT_EQ(p.BackWashFreqMax, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(p.GasWashFrqMin, 12.5f);  // not answered: unchanged

  FakeCatalogue closed;
  // When the catalogue cannot be opened, the record keeps the limits it had, here the defaults.
  closed.openFails = true;
  CProcedureParam kept;
  kept.LoadLimits(closed);
  EXPECT_EQ(kept.BackWashFreqMin, 20);
  EXPECT_EQ(kept.GasWashFrqMin, 720.0f);
}

TEST(ProcedureParam, LoadsTheRealCataloguesLimits) {
  float low = 0, high = 0, airLow = 0;
  // The expected values are read directly from the library, and its data is closed again before
  // LoadLimits does its own opening and closing.
  ASSERT_EQ(EXOpenData(), OSTREL_OK);
  EX_GetUseLimits(0, USELIMIT_BACKWASH_FREQUENCY, &low, LIMIT_LOW);
  EX_GetUseLimits(0, USELIMIT_BACKWASH_FREQUENCY, &high, LIMIT_HIGH);
  EX_GetUseLimits(0, USELIMIT_AIR_SCOUR_FREQUENCY, &airLow, LIMIT_LOW);
  EXCloseData();
  CProcedureParam p;
  p.LoadLimits(OstrelCatalogue());
  EXPECT_EQ(p.BackWashFreqMin, static_cast<int32_t>(low));
  EXPECT_EQ(p.BackWashFreqMax, static_cast<int32_t>(high));
  EXPECT_EQ(p.GasWashFrqMin, airLow);
}

}  // namespace
}  // namespace quorel
