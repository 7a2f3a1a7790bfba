/*
 * Checks how eleven unit choices become a table of conversion factors, and how values, stored
 * records and the registry use it. ComputeFactors keeps the table it replaces as the previous one,
 * and Ratio divides current by previous. A value must therefore be rescaled once after each
 * ComputeFactors: leaving it out misses a change, and repeating it converts twice. Temperatures go
 * through a formula instead, triggered by a sign slot. A record load restores the factors as
 * stored, while a registry load computes them from the indices.
 */
#include "system_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "archive_test_util.h"
#include "fakes.h"
#include "record_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::FakeRegistry;
using test::Hex;

using Choice = std::array<int32_t, kUnitCategoryCount>;
// Pressure, Flow, Flux, Velocity, Length, Capacity, Mass, Temperature, Money, Time, Power.
constexpr Choice kBase = {0, 10, 2, 1, 2, 1, 2, 0, 0, 3, 0};  // the base units, money RMB, time day
// Differs from kBase in the money index alone, 1 for US$ instead of 0 for RMB. That makes it count
// as the metric system, which kBase does not.
constexpr Choice kMetricDay = {0, 10, 2, 1, 2, 1, 2, 0, 1, 3, 0};
// The choice a new CSystemUnit starts with.
constexpr Choice kUsYear = {1, 2, 0, 0, 3, 2, 4, 1, 1, 5, 0};

// Runs ComputeFactors once on a new object, so the previous factors are still the reset 1.0. A
// test that wants every ratio at 1 has to call ComputeFactors again.
CSystemUnit UnitsWith(const Choice& choice) {
  CSystemUnit u;
  u.UnitIndex = choice;
  u.ComputeFactors();
  return u;
}

// The tolerance is relative, about two float rounding steps, because a compound factor combines
// rounded ones. The abs keeps it positive for the sign slot's -1.
void ExpectFactor(float got, double want, int slot) {
  EXPECT_NEAR(got, want, std::abs(want) * 2.5e-7) << "slot " << slot;
}

// Construction picks the indices but does not compute the factors, so the two disagree until
// ComputeFactors runs: the flow unit is gpm, yet its factor is 1 and not 4.403.
TEST(SystemUnit, StartsWithTheUsChoiceButFactorOneEverywhere) {
  CSystemUnit u;
  EXPECT_EQ(u.UnitIndex, kUsYear);
  EXPECT_EQ(u.UnitSystem, UNIT_SYSTEM_US);
  for (int c = 0; c < kUnitCategoryCount; ++c) EXPECT_EQ(u.Precision[c], 2);
  for (int s = 0; s < kFactorSlotCount; ++s) {
    EXPECT_EQ(u.CurrentFactor[s], 1.0f) << s;
    EXPECT_EQ(u.PreviousFactor[s], 1.0f) << s;
  }
}

// Each slot under the base units and under the US choice in years, and a value rescaled from
// the one to the other and back. Slot 22 is the temperature sign, which converts by formula.
TEST(SystemUnit, FactorSlotsAndARescaleFromBaseUnitsToUsAndBack) {
  // Pounds per kilogram, years per day and dollars per RMB. Compound slots divide them: m / t is
  // 2.205 * 365 = 804.825, and k / m is 0.125 / 2.205, about 0.0567.
  const double m = 2.205, t = 1.0 / 365, k = 0.125;
  struct Row {
    int slot;
    double base, us;
  } rows[] = {
      {0, 1, 1},           {1, 100, 100},   {2, 1, m / t},    {3, 1, 4.403},  {4, 1, 4.403},   {5, 1, 4.403},
      {6, 1, 1},           {7, 1, 14.5038}, {8, 1, 14.5038},  {9, 1, 4.403},  {10, 100, 100},  {11, 1, 1},
      {12, 1, 1},          {13, 1, 264.19}, {14, 1, 804.825}, {15, 1, k / m}, {16, 1, 45.625}, {17, 1, k},
      {18, 1, k / m},      {19, 1, k / t},  {20, 1, 3.281},   {21, 1, 1},     {22, 1, -1},     {23, 1, 0.589},
      {24, 1, 10.7649603}, {25, 1, 3.281},  {26, 1, 3.281},
  };
  // A new slot without a row here fails at once.
  ASSERT_EQ(std::size(rows), static_cast<size_t>(kFactorSlotCount));

  CSystemUnit u = UnitsWith(kBase);
  // Slots 1 and 10 depend on this second call: their factor is 100 even in base units, so after a
  // single call their ratio would be 100.
  u.ComputeFactors();  // every ratio 1
  for (const Row& r : rows) {
    ExpectFactor(u.CurrentFactor[r.slot], r.base, r.slot);
    EXPECT_EQ(u.Ratio(static_cast<FactorSlot>(r.slot)), 1.0) << r.slot;
  }

  const float value = 2.5f;
  std::array<float, kFactorSlotCount> inUs{};
  u.UnitIndex = kUsYear;
  u.ComputeFactors();
  for (const Row& r : rows) {
    ExpectFactor(u.CurrentFactor[r.slot], r.us, r.slot);
    // The ratio of this slot is -1 here, and multiplying by it would negate the value instead of
    // converting it.
    if (r.slot == SLOT_TEMPERATURE_SIGN) continue;
    inUs[r.slot] = u.Rescale(value, static_cast<FactorSlot>(r.slot));
    // The expected value follows the ratio, not the factor: slot 3 gives 2.5 * 4.403 = 11.0075,
    // while slot 1 gives 2.5 * 100 / 100 = 2.5.
    EXPECT_NEAR(inUs[r.slot], value * r.us / r.base, value * r.us * 3e-7) << "slot " << r.slot;
  }
  u.UnitIndex = kBase;
  u.ComputeFactors();
  for (const Row& r : rows) {
    if (r.slot == SLOT_TEMPERATURE_SIGN) continue;
    const float back = u.Rescale(inUs[r.slot], static_cast<FactorSlot>(r.slot));
    // The round trip may cost one float step at 2.5, about 2.4e-7.
    EXPECT_LE(std::abs(back - value), std::nextafter(value, 3.0f) - value) << "slot " << r.slot;
  }
}

TEST(SystemUnit, MetricSystemPricesInDollars) {
  CSystemUnit u = UnitsWith(kMetricDay);
  for (int s = 0; s < kFactorSlotCount; ++s) {
    // Compared with the base units, the dollar changes the five money slots 15 to 19; the two
    // slots of 100 keep their factor.
    const double want = (s == 1 || s == 10) ? 100 : (s >= 15 && s <= 19) ? 0.125 : 1;
    ExpectFactor(u.CurrentFactor[s], want, s);
  }
  // The price is per unit of power, so the power factor divides: 0.125 / 1.341 is about 0.0932.
  Choice hp = kMetricDay;
  hp[UNIT_POWER] = 1;
  ExpectFactor(UnitsWith(hp).CurrentFactor[SLOT_MONEY_PER_POWER], 0.125 / 1.341, SLOT_MONEY_PER_POWER);
}

// An index that is negative or too high affects the slots of its own category, while flux keeps
// 0.589. For temperature the fallback of 1 is the same sign as Celsius.
TEST(SystemUnit, AnIndexOutsideItsTableCountsAsFactorOne) {
  Choice odd = kUsYear;
  odd[UNIT_FLOW] = 12;
  odd[UNIT_PRESSURE] = -1;
  odd[UNIT_TEMPERATURE] = 2;
  CSystemUnit u = UnitsWith(odd);
  EXPECT_EQ(u.CurrentFactor[SLOT_FLOW], 1.0f);
  EXPECT_EQ(u.CurrentFactor[SLOT_PRESSURE], 1.0f);
  EXPECT_EQ(u.CurrentFactor[SLOT_TEMPERATURE_SIGN], 1.0f);
  EXPECT_EQ(u.CurrentFactor[SLOT_FLUX], 0.589f);
  EXPECT_EQ(FindUnit(UNIT_FLOW, 12), nullptr);
  // Categories run from 0 to 10, so 11 is the first invalid one. FindUnit returns null for a bad
  // category as well as for a bad index, so a caller has to check before reading a label.
  EXPECT_EQ(FindUnit(11, 0), nullptr);
  EXPECT_STREQ(FindUnit(UNIT_FLOW, 6)->label, "lb/day");
  EXPECT_STREQ(FindUnit(UNIT_FLOW, 9)->label, "cube mile/day");
  EXPECT_STREQ(FindUnit(UNIT_LENGTH, 5)->keyword, "ML");
}

// The factor must equal the double quotient rounded once to float; a shortened decimal such as
// 0.0333 would fail.
TEST(SystemUnit, TimeFactorsAreTheNearestFloats) {
  EXPECT_EQ(UnitFactor(UNIT_TIME, 4), static_cast<float>(1.0 / 30));
  EXPECT_EQ(UnitFactor(UNIT_TIME, 5), static_cast<float>(1.0 / 365));
}

// The time choice is left out, so US in seconds and metric in months still match. One deviation in
// flow, money or power is enough for the user-defined system. Detection works from the indices, so
// no factors are computed first.
TEST(SystemUnit, DetectsTheUnitSystemFromTenChoices) {
  struct Case {
    const char* what;
    Choice choice;
    uint8_t system;
  } cases[] = {
      {"US", kUsYear, UNIT_SYSTEM_US},
      {"US in seconds", {1, 2, 0, 0, 3, 2, 4, 1, 1, 0, 0}, UNIT_SYSTEM_US},
      {"metric", kMetricDay, UNIT_SYSTEM_METRIC},
      {"metric in months", {0, 10, 2, 1, 2, 1, 2, 0, 1, 4, 0}, UNIT_SYSTEM_METRIC},
      {"US with m3/hr", {1, 10, 0, 0, 3, 2, 4, 1, 1, 5, 0}, UNIT_SYSTEM_USER},
      {"metric with RMB", kBase, UNIT_SYSTEM_USER},
      {"US with hp", {1, 2, 0, 0, 3, 2, 4, 1, 1, 5, 1}, UNIT_SYSTEM_USER},
  };
  for (const auto& c : cases) {
    CSystemUnit u;
    u.UnitIndex = c.choice;
    EXPECT_EQ(u.DetectUnitSystem(), c.system) << c.what;
  }
}

TEST(SystemUnit, BarToPsiAndBackRestoresTheValue) {
  CSystemUnit u = UnitsWith(kMetricDay);
  u.ComputeFactors();
  float p = 0.5f;
  u.UnitIndex[UNIT_PRESSURE] = 1;
  u.ComputeFactors();
  // 0.5 * 14.5038 = 7.2519. The rescale has to come before the next ComputeFactors, which replaces
  // the ratio.
  u.RescaleInPlace(p, SLOT_PRESSURE);
  EXPECT_FLOAT_EQ(p, 7.2519f);
  u.UnitIndex[UNIT_PRESSURE] = 0;
  u.ComputeFactors();
  u.RescaleInPlace(p, SLOT_PRESSURE);
  EXPECT_LE(std::abs(p - 0.5f), std::nextafter(0.5f, 1.0f) - 0.5f);

  u.ComputeFactors();  // no change: every rescale is a no-op
  for (int s = 0; s < kFactorSlotCount; ++s) EXPECT_EQ(u.Ratio(static_cast<FactorSlot>(s)), 1.0) << s;
}

// The sign slot is +1 for Celsius and -1 for Fahrenheit, and a flip means that its previous and
// current values differ.
TEST(SystemUnit, ConvertsTemperaturesOnlyWhenTheUnitFlips) {
  CSystemUnit u = UnitsWith(kMetricDay);
  EXPECT_FALSE(u.TemperatureUnitFlipped());  // from the reset +1 to +1
  u.UnitIndex[UNIT_TEMPERATURE] = 1;
  u.ComputeFactors();
  ASSERT_TRUE(u.TemperatureUnitFlipped());
  // 20 * 9 / 5 + 32 = 68, and -40 is the point where both scales agree.
  EXPECT_EQ(u.ConvertTemperature(20), 68.0f);
  EXPECT_EQ(u.ConvertTemperature(10), 50.0f);
  EXPECT_EQ(u.ConvertTemperature(-40), -40.0f);

  u.UnitIndex[UNIT_PRESSURE] = 1;  // another change leaves temperatures alone
  u.ComputeFactors();
  // The previous sign is now -1 as well, so 68 stays. Converting by the current unit alone would
  // give 154.4.
  EXPECT_EQ(u.ConvertTemperature(68), 68.0f);

  u.UnitIndex[UNIT_TEMPERATURE] = 0;
  u.ComputeFactors();
  EXPECT_EQ(u.ConvertTemperature(68), 20.0f);
  EXPECT_EQ(u.ConvertTemperature(50), 10.0f);

  // A sign flip with an index that names neither unit (a damaged file) converts nothing.
  u.PreviousFactor[SLOT_TEMPERATURE_SIGN] = 1;
  u.CurrentFactor[SLOT_TEMPERATURE_SIGN] = -1;
  u.UnitIndex[UNIT_TEMPERATURE] = 7;
  // The flip says that a conversion is due and the index says in which direction. Index 7 gives no
  // direction, so 20 comes back as it was.
  ASSERT_TRUE(u.TemperatureUnitFlipped());
  EXPECT_EQ(u.ConvertTemperature(20), 20.0f);
}

// Ratio falls back to 1 when a factor is not finite or the previous one is zero. Plain division
// would give infinity for 4.403 / 0, NaN for 0 / 0, and 0 for 4.403 / infinity, which would wipe
// the value.
TEST(SystemUnit, DamagedFactorsNeverRescaleIntoInfinities) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float current, previous;
  } cases[] = {{4.403f, 0.0f}, {4.403f, nan}, {nan, 1.0f}, {inf, 1.0f}, {4.403f, inf}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    CSystemUnit u;
    u.CurrentFactor[SLOT_FLOW] = c.current;
    u.PreviousFactor[SLOT_FLOW] = c.previous;
    EXPECT_EQ(u.Ratio(SLOT_FLOW), 1.0) << c.current << " / " << c.previous;
    EXPECT_EQ(u.Rescale(10.0f, SLOT_FLOW), 10.0f);
  }
  // Valid factors still divide, current by previous: 10 * 4.403 / 2 = 22.015.
  CSystemUnit u;
  u.CurrentFactor[SLOT_FLOW] = 4.403f;
  u.PreviousFactor[SLOT_FLOW] = 2.0f;
  EXPECT_FLOAT_EQ(u.Rescale(10.0f, SLOT_FLOW), 22.015f);
}

// The units object as a project file holds it, written from the layout.
ByteBuilder UnitsBytes(const CSystemUnit& u, bool withPrevious) {
  ByteBuilder b;
  for (int32_t p : u.Precision) b.i32(p);
  for (float f : u.CurrentFactor) b.f32(f);
  if (withPrevious)
    for (float f : u.PreviousFactor) b.f32(f);
  // The indices have a stored order of their own, with flow and flux before pressure, while
  // UnitIndex has pressure first. Looping over the array instead would mix up these three.
  for (int c : {UNIT_FLOW, UNIT_FLUX, UNIT_PRESSURE, UNIT_VELOCITY, UNIT_LENGTH, UNIT_CAPACITY, UNIT_MASS,
                UNIT_TEMPERATURE, UNIT_MONEY, UNIT_TIME, UNIT_POWER})
    b.i32(u.UnitIndex[c]);
  return b;
}

TEST(SystemUnit, StoresPreviousFactorsOnlyBelow0x14000) {
  CSystemUnit u = UnitsWith(kUsYear);
  // A different precision in each category exposes any reordering.
  for (int c = 0; c < kUnitCategoryCount; ++c) u.Precision[c] = c;
  for (uint32_t v : test::LayoutVersions()) {
    const bool previous = v < 0x14000;
    EXPECT_EQ(Hex(test::StoreRecord(u, v)), Hex(UnitsBytes(u, previous).bytes())) << std::hex << v;
    // Eleven precisions and eleven indices take 44 bytes each and 27 factors take 108, which makes
    // 304 bytes with the previous factors and 196 without.
    EXPECT_EQ(test::StoreRecord(u, v).size(), previous ? 44u + 108 + 108 + 44 : 44u + 108 + 44);
  }
}

TEST(SystemUnit, LoadsStoredFactorsAndForgetsThePreviousOnes) {
  CSystemUnit source;
  source.UnitIndex = kMetricDay;
  // The three categories whose stored order differs from the array order get different indices, so
  // reading them in array order would fail.
  source.UnitIndex[UNIT_FLOW] = 11, source.UnitIndex[UNIT_FLUX] = 1, source.UnitIndex[UNIT_PRESSURE] = 8;
  for (int c = 0; c < kUnitCategoryCount; ++c) source.Precision[c] = 10 + c;
  for (int s = 0; s < kFactorSlotCount; ++s) source.CurrentFactor[s] = 0.5f + s;  // not what the indices give
  // At 0x12000 these values are in the bytes, yet the load leaves 1.0 in their place.
  // ComputeFactors has to run before the next rescale, so that the stored factors become the
  // previous ones.
  source.PreviousFactor.fill(2.0f);

  for (uint32_t v : {0x12000u, 0x20000u}) {
    CSystemUnit loaded;
    EXPECT_EQ(test::LoadRecord(loaded, UnitsBytes(source, v < 0x14000).bytes(), v), 0u);
    EXPECT_EQ(loaded.UnitIndex[UNIT_FLOW], 11);
    EXPECT_EQ(loaded.UnitIndex[UNIT_FLUX], 1);
    EXPECT_EQ(loaded.UnitIndex[UNIT_PRESSURE], 8);
    EXPECT_EQ(loaded.UnitIndex, source.UnitIndex);
    EXPECT_EQ(loaded.Precision, source.Precision);
    EXPECT_EQ(loaded.CurrentFactor, source.CurrentFactor);
    for (float f : loaded.PreviousFactor) EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(loaded.UnitSystem, UNIT_SYSTEM_USER);
  }
  CSystemUnit us;
  // UnitSystem is not among the stored bytes. Starting from metric shows that the load detects it
  // again from the indices.
  us.UnitSystem = UNIT_SYSTEM_METRIC;
  EXPECT_EQ(test::LoadRecord(us, UnitsBytes(UnitsWith(kUsYear), false).bytes(), 0x30100), 0u);
  EXPECT_EQ(us.UnitSystem, UNIT_SYSTEM_US);
}

// Flag holds the unit index. The assignment replaces the category's whole key.
void PutCategory(FakeRegistry& r, int category, uint32_t flag, uint32_t precision) {
  r.keys[CSystemUnit::RegistryKeyPath(category)] = {{"Flag", flag}, {"Precision", precision}};
}

TEST(SystemUnitRegistry, LoadsEveryCategoryAndComputesTheFactors) {
  FakeRegistry r;
  for (int c = 0; c < kUnitCategoryCount; ++c) PutCategory(r, c, static_cast<uint32_t>(kMetricDay[c]), 3);
  CSystemUnit u;
  EXPECT_TRUE(u.LoadFromRegistry(r));
  EXPECT_EQ(u.UnitIndex, kMetricDay);
  EXPECT_EQ(u.UnitSystem, UNIT_SYSTEM_METRIC);
  for (int32_t p : u.Precision) EXPECT_EQ(p, 3);
  EXPECT_EQ(u.CurrentFactor[SLOT_MONEY_PER_MASS], 0.125f);
  // The load computes the factors once on a new object, so the previous ones are still the reset
  // 1.0.
  EXPECT_EQ(u.PreviousFactor[SLOT_MONEY_PER_MASS], 1.0f);
  EXPECT_EQ(CSystemUnit::RegistryKeyPath(UNIT_VELOCITY), "UnitsManager\\Settings\\Units\\Velocity");
}

// Categories are read in index order, and neither value of a category is applied unless both can
// be read. With velocity damaged, pressure, flow and flux are taken over, while velocity and
// everything after it keep the object's old values, even though the later keys are intact.
TEST(SystemUnitRegistry, StopsAtTheFirstCategoryItCannotRead) {
  struct Case {
    const char* what;
    void (*damage)(FakeRegistry&);
  } cases[] = {
      {"key missing", [](FakeRegistry& r) { r.keys.erase(CSystemUnit::RegistryKeyPath(UNIT_VELOCITY)); }},
      {"Precision missing",
       [](FakeRegistry& r) { r.keys[CSystemUnit::RegistryKeyPath(UNIT_VELOCITY)].erase("Precision"); }},
      {"Flag missing",
       [](FakeRegistry& r) { r.keys[CSystemUnit::RegistryKeyPath(UNIT_VELOCITY)].erase("Flag"); }},
  };
  for (const auto& c : cases) {
    FakeRegistry r;
    for (int cat = 0; cat < kUnitCategoryCount; ++cat)
      PutCategory(r, cat, static_cast<uint32_t>(kMetricDay[cat]), 4);
    c.damage(r);
    CSystemUnit u;  // US choice, precision 2
    // A false result does not mean an untouched object: the first three categories have already
    // changed.
    EXPECT_FALSE(u.LoadFromRegistry(r)) << c.what;
    EXPECT_EQ(u.UnitIndex[UNIT_PRESSURE], 0) << c.what;
    EXPECT_EQ(u.UnitIndex[UNIT_FLOW], 10);
    EXPECT_EQ(u.UnitIndex[UNIT_FLUX], 2);
    EXPECT_EQ(u.Precision[UNIT_FLUX], 4);
    for (int cat = UNIT_VELOCITY; cat < kUnitCategoryCount; ++cat) {
      EXPECT_EQ(u.UnitIndex[cat], kUsYear[cat]) << c.what << " " << cat;
      EXPECT_EQ(u.Precision[cat], 2) << c.what << " " << cat;
    }
    // The factors follow the mixed choice all the same.
    EXPECT_EQ(u.CurrentFactor[SLOT_FLOW], 1.0f);
    EXPECT_EQ(u.CurrentFactor[SLOT_VELOCITY], 3.281f);
    // Three metric choices beside the remaining US ones match neither system.
    EXPECT_EQ(u.UnitSystem, UNIT_SYSTEM_USER);
  }
}

TEST(SystemUnitRegistry, SavesWhatALoadReadsBack) {
  FakeRegistry r;
  CSystemUnit saved = UnitsWith(kMetricDay);
  for (int c = 0; c < kUnitCategoryCount; ++c) saved.Precision[c] = c % 4;
  EXPECT_TRUE(saved.SaveToRegistry(r));
  // The first save creates one key per category. The second finds them in place, so the count
  // stays at eleven.
  EXPECT_EQ(r.creates, kUnitCategoryCount);
  EXPECT_TRUE(saved.SaveToRegistry(r));  // the keys exist now
  EXPECT_EQ(r.creates, kUnitCategoryCount);

  CSystemUnit loaded;
  EXPECT_TRUE(loaded.LoadFromRegistry(r));
  EXPECT_EQ(loaded.UnitIndex, saved.UnitIndex);
  EXPECT_EQ(loaded.Precision, saved.Precision);
}

// Saving goes category by category, Flag before Precision, and stops at the first failure without
// undoing anything. With the length Precision refused, the velocity key exists, length has its
// Flag and capacity is never reached.
TEST(SystemUnitRegistry, AFailedSaveKeepsWhatWasWrittenBefore) {
  FakeRegistry r;
  r.failWrites.insert(CSystemUnit::RegistryKeyPath(UNIT_LENGTH) + "|Precision");
  CSystemUnit u = UnitsWith(kMetricDay);
  EXPECT_FALSE(u.SaveToRegistry(r));
  EXPECT_EQ(r.keys.count(CSystemUnit::RegistryKeyPath(UNIT_VELOCITY)), 1u);
  EXPECT_EQ(r.keys[CSystemUnit::RegistryKeyPath(UNIT_LENGTH)].count("Flag"), 1u);
  EXPECT_EQ(r.keys.count(CSystemUnit::RegistryKeyPath(UNIT_CAPACITY)), 0u);

  FakeRegistry refused;
  // A path without a value name refuses the key itself. Pressure is the first category, so nothing
  // gets written.
  refused.failWrites.insert(CSystemUnit::RegistryKeyPath(UNIT_PRESSURE));
  EXPECT_FALSE(u.SaveToRegistry(refused));
  EXPECT_TRUE(refused.keys.empty());
}

}  // namespace
}  // namespace quorel
