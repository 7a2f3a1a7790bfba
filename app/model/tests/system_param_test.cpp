/*
 * Checks a parameter record from its constructed defaults through storage, catalogue limits and
 * unit changes. The unit helpers set the index array first and call ComputeFactors afterwards,
 * since the factors follow from the indices; LoadLimits and RescaleUnits then read the result.
 * LoadLimits takes flux limits from a catalogue and turns them into display units, while
 * RescaleUnits multiplies values already in the record. New units have factor 1 in every slot, so
 * after one ComputeFactors the multiplier equals the new factor, and several expected values below
 * use that.
 */
#include "system_param.h"

#include <gtest/gtest.h>

#include <limits>

#include "catalogue_access.h"
#include "fakes.h"
#include "ostrel.h"
#include "record_layouts.h"

namespace quorel {
namespace {

using test::ByteBuilder;
using test::FakeCatalogue;

// Pressure psi, flow gpm, flux gfd, velocity ft/s, length inch, capacity gallons, mass lb, deg C,
// US$, year, hp: every unit-bearing slot of the record gets a factor of its own.
CSystemUnit DistinctUnits() {
  CSystemUnit u;
  u.UnitIndex = {1, 2, 0, 0, 4, 2, 4, 0, 1, 5, 1};
  u.ComputeFactors();  // from the reset factors 1.0, so each ratio is the factor itself
  return u;
}

// The metric choice with the time index set to 3, the day. Its flux factor is 1, so catalogue flux
// limits come through unchanged and can be compared exactly.
CSystemUnit MetricUnits() {
  CSystemUnit u;
  u.UnitIndex = kMetricUnits;
  u.UnitIndex[UNIT_TIME] = 3;
  u.ComputeFactors();
  return u;
}

// No method is called on p, so this pins what construction alone gives. Floats are compared
// exactly because both sides come from the same constants, without arithmetic in between.
TEST(SystemParam, StartsWithTheDefaults) {
  CSystemParam p;
  struct {
    const char* name;
    float got, want;
  } floats[] = {
      {"DesignFlow", p.DesignFlow, 10},
      {"FiltrFlux", p.FiltrFlux, 60},
      {"Crossflow", p.Crossflow, 1},
      {"GasFlowPerModel", p.GasFlowPerModel, 7},
      {"OutPress", p.OutPress, 0.5f},
      {"BackwashFlux", p.BackwashFlux, 120},
      {"CEBFlux", p.CEBFlux, 60},
      {"ElectricPrice", p.ElectricPrice, 1.6f},
      {"Recovery", p.Recovery, 100},
      {"RoRecovery", p.RoRecovery, 75},
      {"AverageToPeakRatio", p.AverageToPeakRatio, 100},
      {"ROPermeateFlow", p.ROPermeateFlow, 7.5f},
      {"FeedFlow", p.FeedFlow, 10.53f},
      {"PerModelFFFlow", p.PerModelFFFlow, 1.5f},
      {"VelocityFeedValue", p.VelocityFeedValue, 2},
      {"VelocityPermeateValue", p.VelocityPermeateValue, 2},
      {"VelocityBWInletValue", p.VelocityBWInletValue, 2},
      {"VelocityBWOutValue", p.VelocityBWOutValue, 2},
      {"VelocityFFInletValue", p.VelocityFFInletValue, 2},
      {"VelocityFFOutValue", p.VelocityFFOutValue, 2},
      {"VelocityAirInletValue", p.VelocityAirInletValue, 10},
      {"ResultFiltrFlux", p.ResultFiltrFlux, 0},
      {"ContOutlet", p.ContOutlet, 0},
      {"FiltrFluxMin", p.FiltrFluxMin, 0},
  };
  for (const auto& f : floats) EXPECT_EQ(f.got, f.want) << f.name;
  struct {
    const char* name;
    int32_t got, want;
  } ints[] = {
      {"PerRackModel", p.PerRackModel, 1},
      {"Racks", p.Racks, 1},
      {"BackupRacks", p.BackupRacks, 0},
      {"BWRacks", p.BWRacks, 1},
      {"TotalRacks", p.TotalRacks, 1},
      {"TotalModules", p.TotalModules, 1},
      {"CIPChemical", p.CIPChemical, 7},
      {"CEBChemical", p.CEBChemical, 0},
      {"CrossFlowCalType", p.CrossFlowCalType, 1},
      {"DgnFlowType", p.DgnFlowType, 2},
      {"FiltrateType", p.FiltrateType, 0},
      {"ElectricPriceKnown", p.ElectricPriceKnown, 0},
      {"UseWay", p.UseWay, 0},
  };
  for (const auto& i : ints) EXPECT_EQ(i.got, i.want) << i.name;
  EXPECT_EQ(p.ModelName, "MB20");
}

// A reset puts DesignFlow back from 99 to 10 and the model back to MB20, but FiltrFluxMax stays
// 120 and RecommendedGasFlow stays 9. A caller that wants fresh limits has to load them
// separately.
TEST(SystemParam, SetDefaultsLeavesTheLimitsAndSuggestions) {
  CSystemParam p;
  p.FiltrFluxMax = 120, p.RecommendedGasFlow = 9, p.DesignFlow = 99, p.ModelName = "MA10";
  p.SetDefaults();
  EXPECT_EQ(p.FiltrFluxMax, 120);
  EXPECT_EQ(p.RecommendedGasFlow, 9);
  EXPECT_EQ(p.DesignFlow, 10);
  EXPECT_EQ(p.ModelName, "MB20");
}

TEST(SystemParam, StoresAndLoadsItsLayoutAtEveryVersion) {
  test::CheckLayoutAtEveryVersion(test::SystemLayout());
}

// A 0x12000 record ends in four bytes that a 0x12001 record does not have. The load has to consume
// them, or whatever follows in the same file would be read four bytes off.
TEST(SystemParam, SkipsTheExtraValueOf0x12000Files) {
  CSystemParam source;
  source.LetProgramSelModel = 3;
  source.Recovery = 90;
  auto bytes = test::StoreRecord(source, 0x12000);
  EXPECT_EQ(bytes.size(), test::StoreRecord(source, 0x12001).size() + 4);
  // Whatever the value holds, it is skipped.
  for (int i = 1; i <= 4; ++i) bytes[bytes.size() - i] = 0xEE;
  CSystemParam loaded;
  // Both members start with values the source does not hold. LetProgramSelModel going from 0 to 3
  // shows that it was read; RoRecovery staying at 12 instead of the source's 75 shows that a load
  // at this version leaves it alone.
  loaded.LetProgramSelModel = 0, loaded.RoRecovery = 12;
  EXPECT_EQ(test::LoadRecord(loaded, bytes, 0x12000), 0u);
  EXPECT_EQ(loaded.LetProgramSelModel, 3);
  EXPECT_EQ(loaded.Recovery, 90);
  EXPECT_EQ(loaded.RoRecovery, 12);
}

// Total skids are Racks plus BackupRacks, and total modules are that sum times PerRackModel: 4 + 1
// = 5, then 5 * 20 = 100. Both results clamp to the int32_t range instead of wrapping, so 70000 *
// 70000 = 4,900,000,000 becomes 2,147,483,647, and a sum of -4,000,000,000 becomes the minimum.
TEST(SystemParam, RecountsSkidsAndModulesAfterALoad) {
  struct Case {
    int32_t racks, backup, perRack, total, modules;
  } cases[] = {
      {4, 1, 20, 5, 100},
      {1, 0, 1, 1, 1},
      {std::numeric_limits<int32_t>::max(), 5, 2, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max()},
      {-2000000000, -2000000000, 3, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()},
      {70000, 0, 70000, 70000, std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) {
    CSystemParam source;
    // Plain assignment leaves the source's own totals at 1, so the totals checked below have to
    // come from the recount.
    source.Racks = c.racks, source.BackupRacks = c.backup, source.PerRackModel = c.perRack;
    CSystemParam loaded;
    ASSERT_EQ(test::LoadRecord(loaded, test::StoreRecord(source, 0x30100), 0x30100), 0u);
    EXPECT_EQ(loaded.TotalRacks, c.total) << c.racks;
    EXPECT_EQ(loaded.TotalModules, c.modules) << c.racks;
  }
}

TEST(SystemParam, LoadsLimitsFromTheCatalogueInDisplayUnits) {
  FakeCatalogue catalogue;
  // In each key the second number is the kind of limit, 7 for filtration flux and 15 for backwash
  // flux, and the third is the side, 0 for low and 1 for high. The {1, 7, 0} entry must be
  // ignored: if it were used, FiltrFluxMin would be 1 instead of 40.
  catalogue.useLimits = {
      {{0, 7, 0}, 40.0f}, {{0, 7, 1}, 120.0f}, {{0, 15, 0}, 100.0f}, {{0, 15, 1}, 150.0f}, {{1, 7, 0}, 1.0f}};
  CSystemParam metric;
  metric.LoadLimits(catalogue, MetricUnits());
  EXPECT_EQ(metric.FiltrFluxMin, 40);
  EXPECT_EQ(metric.FiltrFluxMax, 120);
  EXPECT_EQ(metric.BackwashFluxMin, 100);
  EXPECT_EQ(metric.BackwashFluxMax, 150);
  // The catalogue has no entries for these four. They are fixed ranges, 0 to 5 and 1 to 4, that
  // pass through the same unit conversion as the flux limits.
  EXPECT_EQ(metric.OutPressMin, 0);
  EXPECT_EQ(metric.OutPressMax, 5);
  EXPECT_EQ(metric.PerModelFFFlowMin, 1);
  EXPECT_EQ(metric.PerModelFFFlowMax, 4);
  EXPECT_EQ(catalogue.opens, 1);
  EXPECT_EQ(catalogue.closes, 1);

  // The same limits now come out multiplied: 40 becomes 23.56 gfd, 5 becomes 72.519 psi and 4
  // becomes 17.612 gpm. EXPECT_FLOAT_EQ tolerates small rounding differences in the products.
  CSystemParam us;
  us.LoadLimits(catalogue, DistinctUnits());
  EXPECT_FLOAT_EQ(us.FiltrFluxMin, 40 * 0.589f);
  EXPECT_FLOAT_EQ(us.BackwashFluxMax, 150 * 0.589f);
  EXPECT_FLOAT_EQ(us.OutPressMax, 5 * 14.5038f);
  EXPECT_FLOAT_EQ(us.PerModelFFFlowMin, 4.403f);
  EXPECT_FLOAT_EQ(us.PerModelFFFlowMax, 4 * 4.403f);
}

// A failed open leaves all eight limits alone, including the pressure and flow ranges that need no
// catalogue data.
TEST(SystemParam, ChangesNoLimitWhenTheCatalogueCannotBeOpened) {
  FakeCatalogue catalogue;
  catalogue.openFails = true;
  CSystemParam p;
  float* limits[] = {&p.FiltrFluxMin, &p.FiltrFluxMax, &p.BackwashFluxMin,   &p.BackwashFluxMax,
                     &p.OutPressMin,  &p.OutPressMax,  &p.PerModelFFFlowMin, &p.PerModelFFFlowMax};
  // The values run from 11 to 18, so a limit that is reset, scaled or swapped with another fails
  // its own check.
  for (size_t i = 0; i < std::size(limits); ++i) *limits[i] = 11.0f + i;
  p.LoadLimits(catalogue, DistinctUnits());
  for (size_t i = 0; i < std::size(limits); ++i) EXPECT_EQ(*limits[i], 11.0f + i) << i;
  EXPECT_EQ(catalogue.closes, 0);
}

TEST(SystemParam, LoadsTheRealCataloguesFluxLimits) {
  CSystemParam p;
  p.LoadLimits(OstrelCatalogue(), MetricUnits());
  float low = 0, high = 0;
  // LoadLimits opens and closes the catalogue itself, so the direct reads need a session of their
  // own.
  ASSERT_EQ(EXOpenData(), OSTREL_OK);
  EX_GetUseLimits(0, USELIMIT_FILTRATE_FLUX, &low, LIMIT_LOW);
  EX_GetUseLimits(0, USELIMIT_FILTRATE_FLUX, &high, LIMIT_HIGH);
  EXCloseData();
  EXPECT_EQ(p.FiltrFluxMin, low);
  EXPECT_EQ(p.FiltrFluxMax, high);
  // Since low and high start at 0, failed reads on both sides could still agree. A maximum above
  // the minimum rules that out.
  EXPECT_GT(p.FiltrFluxMax, p.FiltrFluxMin);
  EXPECT_GT(p.BackwashFluxMax, 0);
}

// Each row ties a member to the slot whose factor must scale it, and the member pointers let one
// loop fill and another check them. A member without a row goes unnoticed, so a new float in the
// record needs one here.
TEST(SystemParam, RescalesEveryUnitBearingMemberByItsSlot) {
  const CSystemUnit units = DistinctUnits();
  using C = CSystemParam;
  struct Member {
    const char* name;
    float C::*member;
    int slot;  // -1: never rescaled
  } members[] = {
      {"DesignFlow", &C::DesignFlow, SLOT_FLOW},
      {"ContOutlet", &C::ContOutlet, SLOT_FLOW},
      {"FeedFlow", &C::FeedFlow, SLOT_FLOW},
      {"ROPermeateFlow", &C::ROPermeateFlow, SLOT_FLOW},
      {"PerModelFFFlow", &C::PerModelFFFlow, SLOT_FLOW},
      {"RecommendedFFFlow", &C::RecommendedFFFlow, SLOT_FLOW},
      {"PerModelFFFlowMin", &C::PerModelFFFlowMin, SLOT_FLOW},
      {"PerModelFFFlowMax", &C::PerModelFFFlowMax, SLOT_FLOW},
      {"FiltrFlux", &C::FiltrFlux, SLOT_FLUX},
      {"ResultFiltrFlux", &C::ResultFiltrFlux, SLOT_FLUX},
      {"BackwashFlux", &C::BackwashFlux, SLOT_FLUX},
      {"CEBFlux", &C::CEBFlux, SLOT_FLUX},
      {"RecommendedFiltrFlux", &C::RecommendedFiltrFlux, SLOT_FLUX},
      {"FiltrFluxMin", &C::FiltrFluxMin, SLOT_FLUX},
      {"FiltrFluxMax", &C::FiltrFluxMax, SLOT_FLUX},
      {"BackwashFluxMin", &C::BackwashFluxMin, SLOT_FLUX},
      {"BackwashFluxMax", &C::BackwashFluxMax, SLOT_FLUX},
      {"ReservedAreaA", &C::ReservedAreaA, SLOT_AREA},
      {"ReservedAreaB", &C::ReservedAreaB, SLOT_AREA},
      {"OutPress", &C::OutPress, SLOT_PRESSURE},
      {"OutPressMin", &C::OutPressMin, SLOT_PRESSURE},
      {"OutPressMax", &C::OutPressMax, SLOT_PRESSURE},
      {"ReservedCapacity", &C::ReservedCapacity, SLOT_CAPACITY},
      {"ReservedLength", &C::ReservedLength, SLOT_LENGTH},
      {"ElectricPrice", &C::ElectricPrice, SLOT_MONEY_PER_POWER},
      {"VelocityFeedValue", &C::VelocityFeedValue, SLOT_VELOCITY},
      {"VelocityPermeateValue", &C::VelocityPermeateValue, SLOT_VELOCITY},
      {"VelocityBWInletValue", &C::VelocityBWInletValue, SLOT_VELOCITY},
      {"VelocityBWOutValue", &C::VelocityBWOutValue, SLOT_VELOCITY},
      {"VelocityFFInletValue", &C::VelocityFFInletValue, SLOT_VELOCITY},
      {"VelocityFFOutValue", &C::VelocityFFOutValue, SLOT_VELOCITY},
      {"VelocityAirInletValue", &C::VelocityAirInletValue, SLOT_VELOCITY},
      {"Crossflow (full filtration)", &C::Crossflow, -1},
      {"GasFlowPerModel", &C::GasFlowPerModel, -1},
      {"RecommendedGasFlow", &C::RecommendedGasFlow, -1},
      {"Recovery", &C::Recovery, -1},
      {"RoRecovery", &C::RoRecovery, -1},
      {"AverageToPeakRatio", &C::AverageToPeakRatio, -1},
      {"ReservedFloat", &C::ReservedFloat, -1},
  };
  CSystemParam p;
  // Every listed member gets 2.0 before the single RescaleUnits call. Scaling twice or by the
  // wrong slot then shows: a flow must give 8.806 and a flux 1.178.
  for (const auto& m : members) p.*m.member = 2.0f;
  p.RescaleUnits(&units);
  for (const auto& m : members) {
    // The units were computed once from factors of 1, so the current factor is the whole ratio.
    // Doubling a float is exact, which permits the strict comparison.
    const float want = m.slot < 0 ? 2.0f : static_cast<float>(2.0 * units.CurrentFactor[m.slot]);
    EXPECT_EQ(p.*m.member, want) << m.name;
  }

  // A null units pointer is accepted and changes nothing.
  CSystemParam unchanged;
  unchanged.RescaleUnits(nullptr);
  EXPECT_EQ(unchanged.DesignFlow, 10);
}

TEST(SystemParam, FlowUnitChangeTurns10CubicMetresInto44Gpm) {
  CSystemUnit units = MetricUnits();
  units.ComputeFactors();
  // Index 2 is gpm. The next ComputeFactors keeps the metric factors as the previous ones, so the
  // flow ratio is 4.403 / 1 and 10 becomes 44.03.
  units.UnitIndex[UNIT_FLOW] = 2;
  units.ComputeFactors();
  CSystemParam p;
  p.RescaleUnits(&units);
  EXPECT_EQ(p.DesignFlow, 44.03f);
  // The gas flow stays 7 even though the flow unit changed, because no slot applies to it, just
  // like the percentages after it.
  EXPECT_EQ(p.GasFlowPerModel, 7.0f);
  EXPECT_EQ(p.Recovery, 100.0f);
  EXPECT_EQ(p.RoRecovery, 75.0f);
  EXPECT_EQ(p.AverageToPeakRatio, 100.0f);
}

// Crossflow holds a flow or a percentage. It is scaled when the filtration is not full and the
// flow bit is set without the percent bit, so 3 becomes 13.209. With both bits set percent wins,
// since scaling would turn 3 % into 13.2 %. The row with type 2 shows that the rule excludes full
// filtration rather than requiring kFiltrateCross.
TEST(SystemParam, RescalesCrossflowOnlyWhenItIsAFlow) {
  const CSystemUnit units = DistinctUnits();
  struct Case {
    int32_t filtrateType, calType;
    bool rescaled;
  } cases[] = {
      {kFiltrateCross, kCrossFlowByFlowBit, true},
      {kFiltrateCross, kCrossFlowByPercentBit, false},
      {kFiltrateCross, kCrossFlowByFlowBit | kCrossFlowByPercentBit,
       false},  // the input file says by percent
      {kFiltrateCross, 0, false},
      {kFiltrateFull, kCrossFlowByFlowBit, false},
      {2, kCrossFlowByFlowBit, true},
  };
  for (const auto& c : cases) {
    CSystemParam p;
    p.FiltrateType = c.filtrateType, p.CrossFlowCalType = c.calType, p.Crossflow = 3.0f;
    p.RescaleUnits(&units);
    EXPECT_EQ(p.Crossflow, c.rescaled ? static_cast<float>(3.0 * 4.403f) : 3.0f)
        << c.filtrateType << " " << c.calType;
  }
}

}  // namespace
}  // namespace quorel
