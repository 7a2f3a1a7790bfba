// Unit labels and factors, the active factors and composed labels, EXSetOption and the conversion
// of input values to base units.
#include "units.h"

#include <string>

#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;
using veskal::UnitQuantity;

// One expected unit: its position in the table of its quantity, and how many of it make one base
// unit.
struct UnitRow {
  UnitQuantity quantity;
  int index;
  const char* label;
  float factor;
};

// A factor turns a base value into the unit by multiplication, so 1 bar reads as 14.5038 psi, and
// base units such as m3/h, bar and kg have 1. Temperature, mass flow, time and the units system
// have 1 in each row, so their factors convert nothing. Labels are written with character
// entities, not with raw superscripts or degree signs.
const UnitRow kUnitRows[] = {
    {UnitQuantity::Flow, 0, "ft&amp;sup3;/s", 0.00981f},
    {UnitQuantity::Flow, 1, "ft&amp;sup3;/h", 35.314f},
    {UnitQuantity::Flow, 2, "gpm", 4.403f},
    {UnitQuantity::Flow, 3, "gpm (uk)", 3.667f},
    {UnitQuantity::Flow, 4, "mgd", 0.00634f},
    {UnitQuantity::Flow, 5, "a-f/day", 0.01946f},
    {UnitQuantity::Flow, 6, "lb/day", 151},
    {UnitQuantity::Flow, 7, "L/s", 0.2778f},
    {UnitQuantity::Flow, 8, "L/min", 16.667f},
    {UnitQuantity::Flow, 9, "mile&amp;sup3;/day", 0.024f},
    {UnitQuantity::Flow, 10, "m&amp;sup3;/h", 1},
    {UnitQuantity::Flow, 11, "m&amp;sup3;/day", 24},
    {UnitQuantity::Flux, 0, "g/ft&amp;sup2;/day", 0.589f},
    {UnitQuantity::Flux, 1, "L/m&amp;sup2;/day", 24},
    {UnitQuantity::Flux, 2, "L/m&amp;sup2;/h", 1},
    {UnitQuantity::Pressure, 0, "bar", 1},
    {UnitQuantity::Pressure, 1, "psi", 14.5038f},
    {UnitQuantity::Pressure, 2, "pa", 100000},
    {UnitQuantity::Pressure, 3, "kpa", 100},
    {UnitQuantity::Pressure, 4, "mpa", 0.1f},
    {UnitQuantity::Pressure, 5, "atm", 0.986923f},
    {UnitQuantity::Pressure, 6, "mH2O", 10.1972f},
    {UnitQuantity::Pressure, 7, "mHg", 0.750061f},
    {UnitQuantity::Pressure, 8, "mmHg", 750.061f},
    {UnitQuantity::Velocity, 0, "ft/s", 3.281f},
    {UnitQuantity::Velocity, 1, "m/s", 1},
    {UnitQuantity::Length, 0, "cm", 100},
    {UnitQuantity::Length, 1, "mm", 1000},
    {UnitQuantity::Length, 2, "m", 1},
    {UnitQuantity::Length, 3, "ft", 3.281f},
    {UnitQuantity::Length, 4, "&amp;Prime;", 39.369f},
    {UnitQuantity::Length, 5, "mile", 0.0006214f},
    {UnitQuantity::Capacity, 0, "L", 1000},
    {UnitQuantity::Capacity, 1, "m&amp;sup3;", 1},
    {UnitQuantity::Capacity, 2, "gal", 264.19f},
    {UnitQuantity::Capacity, 3, "gal (uk)", 219.97f},
    {UnitQuantity::Mass, 0, "mg", 1000000},
    {UnitQuantity::Mass, 1, "g", 1000},
    {UnitQuantity::Mass, 2, "kg", 1},
    {UnitQuantity::Mass, 3, "t", 0.001f},
    {UnitQuantity::Mass, 4, "lb", 2.205f},
    {UnitQuantity::Mass, 5, "ounce", 35.27f},
    {UnitQuantity::Money, 0, "RMB", 1},
    {UnitQuantity::Money, 1, "US$", 0.125f},
    {UnitQuantity::Power, 0, "kW", 1},
    {UnitQuantity::Power, 1, "hp", 1.341f},
    {UnitQuantity::Temperature, 0, "&amp;deg;C", 1},
    {UnitQuantity::Temperature, 1, "&amp;deg;F", 1},
    {UnitQuantity::Massflow, 0, "kg/day", 1},
    {UnitQuantity::Massflow, 1, "kg/h", 1},
    {UnitQuantity::Massflow, 2, "lb/day", 1},
    {UnitQuantity::Massflow, 3, "lb/h", 1},
    {UnitQuantity::Time, 0, "s", 1},
    {UnitQuantity::Time, 1, "min", 1},
    {UnitQuantity::Time, 2, "h", 1},
    {UnitQuantity::Time, 3, "day", 1},
    {UnitQuantity::Time, 4, "month", 1},
    {UnitQuantity::Time, 5, "year", 1},
    {UnitQuantity::UnitsSystem, 0, "usunits", 1},
    {UnitQuantity::UnitsSystem, 1, "siunits", 1},
};

TEST(VeskalUnitTables, EveryUnitHasItsLabelAndExactFactor) {
  for (const UnitRow& r : kUnitRows) {
    veskal::UnitTableView t = veskal::UnitTable(r.quantity);
    // A fatal check, because the next lines index the table and a shorter one would be read past
    // its end.
    ASSERT_LT(static_cast<size_t>(r.index), t.count) << r.label;
    EXPECT_EQ(t.entries[r.index].label, r.label);
    // Exact float equality is meant here: a factor with fewer or more digits would shift converted
    // values, and a tolerance could hide that.
    EXPECT_EQ(t.entries[r.index].factor, r.factor) << r.label;
  }
  // The row loop cannot notice a surplus unit. A thirteenth flow unit, for instance, would pass it
  // and fail only against this count.
  const std::pair<UnitQuantity, size_t> counts[] = {
      {UnitQuantity::Flow, 12},       {UnitQuantity::Flux, 3},     {UnitQuantity::Pressure, 9},
      {UnitQuantity::Velocity, 2},    {UnitQuantity::Length, 6},   {UnitQuantity::Capacity, 4},
      {UnitQuantity::Mass, 6},        {UnitQuantity::Money, 2},    {UnitQuantity::Power, 2},
      {UnitQuantity::Temperature, 2}, {UnitQuantity::Massflow, 4}, {UnitQuantity::Time, 6},
      {UnitQuantity::UnitsSystem, 2}};
  for (auto [q, n] : counts) EXPECT_EQ(veskal::UnitTable(q).count, n);
  EXPECT_EQ(veskal::EnergyLabel(POWER_UNIT_KW), "kWh");
  EXPECT_EQ(veskal::EnergyLabel(POWER_UNIT_HP), "hph");
}

TEST(VeskalActiveFactors, DefaultUnitsGiveTheBaseFactorsAndMillimetres) {
  // Constructing the state must be enough: the tables are read below with no call to
  // BuildUnitTables.
  veskal::EngineState s;
  const auto& k = s.UnitFactorTable;
  EXPECT_EQ(k[veskal::kFieldFlow], 1);
  EXPECT_EQ(k[veskal::kFieldFlux], 1);
  EXPECT_EQ(k[veskal::kFieldLength], 1000);
  // Area uses the length factor squared: 1000 mm per metre gives 1000 * 1000.
  EXPECT_EQ(k[veskal::kFieldArea], 1000000);  // mm2
  EXPECT_EQ(k[veskal::kFieldVolume], 1000);
  // Concentrations and percentages are held as fractions and shown in percent, so 0.35 reads as
  // 35.
  EXPECT_EQ(k[veskal::kFieldConcentration], 100);
  EXPECT_EQ(k[veskal::kFieldPercentage], 100);
  EXPECT_EQ(k[veskal::kFieldSmallVolume], 1000);
  EXPECT_EQ(k[veskal::kFieldSmallFlow], 1000);
  EXPECT_EQ(s.ReportFieldTable[veskal::kFieldFlow].label, "m&amp;sup3;/h");
  EXPECT_EQ(s.ReportFieldTable[veskal::kFieldSpecificEnergy].label, "kWh/1000 L");
}

TEST(VeskalActiveFactors, ComposedFactorsAndLabelsFollowTheChoices) {
  veskal::EngineState s;
  veskal::UnitChoices& u = s.in.units;
  u.power = POWER_UNIT_HP;
  u.capacity = CAPACITY_UNIT_GAL;
  u.money = MONEY_UNIT_USD;
  u.mass = MASS_UNIT_LB;
  u.flow = FLOW_UNIT_GPM;
  u.length = LENGTH_UNIT_FT;
  u.temperature = TEMPERATURE_UNIT_F;
  // The choices above were written straight into the inputs, so the factors and labels have to be
  // rebuilt before they are read.
  veskal::BuildUnitTables(s);
  const auto& k = s.UnitFactorTable;
  const auto& f = s.ReportFieldTable;
  // Energy per volume takes the power factor over the capacity factor, per 1000 gallons: 1.341 *
  // 1000 / 264.19 is about 5.076, so 1 kWh/m3 reads as 5.076 hph/1000 gal. The comparison is
  // exact, so the order of the float operations matters too.
  EXPECT_EQ(k[veskal::kFieldSpecificEnergy], 1.341f * 1000 / 264.19f);
  // A price divides by the factor of what is bought: 1 RMB/kg is 0.125 US$ for 2.205 lb, about
  // 0.0567 US$/lb.
  EXPECT_EQ(k[veskal::kFieldChemicalPrice], 0.125f / 2.205f);
  EXPECT_EQ(k[veskal::kFieldElectricPrice], 0.125f / 1.341f);
  EXPECT_EQ(k[veskal::kFieldCostPerVolume], 0.125f * 1000 / 264.19f);
  EXPECT_EQ(k[veskal::kFieldArea], 3.281f * 3.281f);
  EXPECT_EQ(k[veskal::kFieldSmallVolume], 264.19f);
  // With gpm the small flow has the same factor as the normal flow, while with the default m3/h it
  // is 1000 times as large.
  EXPECT_EQ(k[veskal::kFieldSmallFlow], 4.403f);
  // Fahrenheit needs an offset as well as a scale, which one factor cannot express, so the factor
  // stays 1 and only the label changes.
  EXPECT_EQ(k[veskal::kFieldTemperature], 1);

  // Pressure, flux and velocity were not chosen above and show their default labels. The match is
  // exact, so the trailing space in one of the two daily cost labels is part of the expected text.
  const std::pair<veskal::ReportFieldIndex, const char*> labels[] = {
      {veskal::kFieldDose, "ppm"},
      {veskal::kFieldConcentration, "%"},
      {veskal::kFieldChemicalMass, "lb/day"},
      {veskal::kFieldDensity, "kg/L"},
      {veskal::kFieldFlowAverage, "gpm"},
      {veskal::kFieldEfficiency, ""},
      {veskal::kFieldPressure, "bar"},
      {veskal::kFieldPower, "hp"},
      {veskal::kFieldSpecificEnergy, "hph/1000 gal"},
      {veskal::kFieldVolume, "gal"},
      {veskal::kFieldChemicalPrice, "US$/lb"},
      {veskal::kFieldCostPerDay, "US$/day "},
      {veskal::kFieldElectricPrice, "US$/hph"},
      {veskal::kFieldCostPerVolume, "US$/1000 gal"},
      {veskal::kFieldTotalCostPerDay, "US$/day"},
      {veskal::kFieldTemperature, "&amp;deg;F"},
      {veskal::kFieldFlux, "L/m&amp;sup2;/h"},
      {veskal::kFieldVelocity, "m/s"},
      {veskal::kFieldSmallVolume, "gal"},
      {veskal::kFieldSmallFlow, "gpm"},
  };
  for (auto [field, label] : labels) EXPECT_EQ(f[field].label, label) << field;
}

TEST(VeskalReportFields, DecimalsAreTwoUnlessTheFieldSaysOtherwise) {
  veskal::EngineState s;
  // The position is the field index. If kReportFieldCount grows, the language fills the new places
  // with 0, so an added field with decimals fails here until it is listed; if it shrinks, the
  // array no longer compiles.
  const int expected[veskal::kReportFieldCount] = {1, 0, 3, 2, 3, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 3, 2,
                                                   2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 1, 1, 2, 2, 1, 2, 1};
  for (int k = 0; k < veskal::kReportFieldCount; ++k)
    EXPECT_EQ(s.ReportFieldTable[k].decimals, expected[k]) << k;
}

// One call of EXSetOption. The choice is checked for refused texts too, where it is the default
// unit.
struct OptionCase {
  int32_t code;
  const char* text;
  int32_t status;
  UnitQuantity quantity;
  int32_t choice;  // expected afterwards
};

// The rows pin down the matching rules. Leading spaces and letter case are ignored, and trailing
// text is tolerated, so "gpmXYZ" selects gpm. "gpm (uk)" also starts with "gpm", and "mile" and
// "mm" with "m", so the longest match has to win. The accepted words are not simply the table
// labels: "g", "mg" and "h" are labels but are refused, while hours are selected by "hour(s)". A
// cubic metre typed as a UTF-8 superscript is refused as well; only the entity form matches.
const OptionCase kUnitOptions[] = {
    {OPTION_FLOW_UNIT, "gpm", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_GPM},
    {OPTION_FLOW_UNIT, "gpm (uk)", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_UKGPM},
    {OPTION_FLOW_UNIT, "  GPM", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_GPM},
    {OPTION_FLOW_UNIT, "gpmXYZ", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_GPM},
    {OPTION_FLOW_UNIT, "m&amp;sup3;/h", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_CMH},
    {OPTION_FLOW_UNIT, "m&amp;sup3;/day", VESKAL_OK, UnitQuantity::Flow, FLOW_UNIT_CMD},
    {OPTION_FLOW_UNIT, "m\xC2\xB3/h", VESKAL_INVALID_CODE, UnitQuantity::Flow, FLOW_UNIT_CMH},
    {OPTION_FLOW_UNIT, "", VESKAL_INVALID_CODE, UnitQuantity::Flow, FLOW_UNIT_CMH},
    {OPTION_FLUX_UNIT, "L/m&amp;sup2;/h", VESKAL_OK, UnitQuantity::Flux, FLUX_UNIT_LMH},
    {OPTION_FLUX_UNIT, "L/m&amp;sup2;/day", VESKAL_OK, UnitQuantity::Flux, FLUX_UNIT_LMD},
    {OPTION_PRESSURE_UNIT, "mmHg", VESKAL_OK, UnitQuantity::Pressure, PRESSURE_UNIT_MMHG},
    {OPTION_PRESSURE_UNIT, "mHg", VESKAL_OK, UnitQuantity::Pressure, PRESSURE_UNIT_MHG},
    {OPTION_PRESSURE_UNIT, "KPA", VESKAL_OK, UnitQuantity::Pressure, PRESSURE_UNIT_KPA},
    {OPTION_VELOCITY_UNIT, "ft/s", VESKAL_OK, UnitQuantity::Velocity, VELOCITY_UNIT_FPS},
    {OPTION_CAPACITY_UNIT, "gal (uk)", VESKAL_OK, UnitQuantity::Capacity, CAPACITY_UNIT_UKGAL},
    {OPTION_CAPACITY_UNIT, "m&amp;sup3;", VESKAL_OK, UnitQuantity::Capacity, CAPACITY_UNIT_M3},
    {OPTION_LENGTH_UNIT, "mile", VESKAL_OK, UnitQuantity::Length, LENGTH_UNIT_MILE},
    {OPTION_LENGTH_UNIT, "mm", VESKAL_OK, UnitQuantity::Length, LENGTH_UNIT_MM},
    {OPTION_LENGTH_UNIT, "m", VESKAL_OK, UnitQuantity::Length, LENGTH_UNIT_M},
    {OPTION_LENGTH_UNIT, "&amp;Prime;", VESKAL_OK, UnitQuantity::Length, LENGTH_UNIT_INCH},
    {OPTION_MASS_UNIT, "t", VESKAL_OK, UnitQuantity::Mass, MASS_UNIT_T},
    {OPTION_MASS_UNIT, "ounce", VESKAL_OK, UnitQuantity::Mass, MASS_UNIT_OZ},
    {OPTION_MASS_UNIT, "g", VESKAL_INVALID_CODE, UnitQuantity::Mass, MASS_UNIT_KG},
    {OPTION_MASS_UNIT, "mg", VESKAL_INVALID_CODE, UnitQuantity::Mass, MASS_UNIT_KG},
    {OPTION_MASSFLOW_UNIT, "lb/h", VESKAL_OK, UnitQuantity::Massflow, MASSFLOW_UNIT_LB_PER_H},
    {OPTION_MONEY_UNIT, "US$", VESKAL_OK, UnitQuantity::Money, MONEY_UNIT_USD},
    {OPTION_TEMPERATURE_UNIT, "&amp;deg;F", VESKAL_OK, UnitQuantity::Temperature, TEMPERATURE_UNIT_F},
    {OPTION_TIME_UNIT, "hour(s)", VESKAL_OK, UnitQuantity::Time, TIME_UNIT_HOUR},
    {OPTION_TIME_UNIT, "h", VESKAL_INVALID_CODE, UnitQuantity::Time, TIME_UNIT_SECOND},
    {OPTION_POWER_UNIT, "hp", VESKAL_OK, UnitQuantity::Power, POWER_UNIT_HP},
    {OPTION_UNITS_SYSTEM, "usunits", VESKAL_OK, UnitQuantity::UnitsSystem, veskal::kUnitsUS},
};

class VeskalSetOptionOnOpenEngine : public EngineTest {
 protected:
  // EXSetOption is tested on an engine that is already open, with defaults for whatever this input
  // leaves out. A fatal failure here skips the test body.
  void SetUp() override { ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[END]\n"), VESKAL_OK); }
};

TEST_F(VeskalSetOptionOnOpenEngine, UnitLabelsSelectTheirUnitByTheLongestMatch) {
  for (const OptionCase& c : kUnitOptions) {
    SCOPED_TRACE(c.text);
    // Opening again without a close must work. It also keeps the rows independent: a refused row
    // expects the default, which the unit selected by the previous row would otherwise hide.
    ASSERT_EQ(OpenText("[END]\n"), VESKAL_OK);  // back to the default units
    EXPECT_EQ(EXSetOption(c.code, c.text), c.status);
    // The choice is read from the global state, the one the EX functions work on.
    EXPECT_EQ(veskal::UnitChoice(GlobalState(), c.quantity), c.choice);
  }
}

TEST_F(VeskalSetOptionOnOpenEngine, ANewUnitChangesTheGetterButNotTheFactors) {
  EXPECT_EQ(EXSetOption(OPTION_FLUX_UNIT, "L/m&amp;sup2;/day"), VESKAL_OK);
  // Starts at a value that is no unit, so a getter that reports success without writing its result
  // is noticed.
  int32_t unit = -1;
  EXPECT_EQ(EXGetFluxUnits(&unit), VESKAL_OK);
  EXPECT_EQ(unit, FLUX_UNIT_LMD);
  int32_t flow = -1;
  EXPECT_EQ(EXGetFlowUnits(&flow), VESKAL_OK);
  EXPECT_EQ(flow, FLOW_UNIT_CMH);
  float flux = 0;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_FILTRATE_FLUX, &flux), VESKAL_OK);
  // The default flux of 60 L/m2/h is still returned with the factor 1 set up at opening. Had the
  // option rebuilt the factors, the value would read 60 * 24 = 1440.
  EXPECT_EQ(flux, 60);
}

TEST_F(VeskalSetOptionOnOpenEngine, ModesAndTheirKeywords) {
  // A reference into the global state, so each check below sees what the preceding call stored.
  veskal::EngineInputs& in = GlobalState().in;
  EXPECT_EQ(EXSetOption(OPTION_FF_WATER_TYPE, "PERM"), VESKAL_OK);
  EXPECT_EQ(in.FFWaterType, veskal::kFFPermeate);
  EXPECT_EQ(EXSetOption(OPTION_FF_WATER_TYPE, "OTHERSOURCE"), VESKAL_INVALID_CODE);
  // A refused keyword leaves the earlier choice standing instead of falling back to a default.
  EXPECT_EQ(in.FFWaterType, veskal::kFFPermeate);
  EXPECT_EQ(EXSetOption(OPTION_BW_WATER_TYPE, "ropur"), VESKAL_OK);
  EXPECT_EQ(in.BWWaterType, veskal::kBWRoPermeate);
  EXPECT_EQ(EXSetOption(OPTION_OXIDANT_DOSING, "ATSOURCE"), VESKAL_OK);
  EXPECT_EQ(in.OxidDose, veskal::kOxidantAtSource);
  EXPECT_EQ(EXSetOption(OPTION_CROSS_FLOW_CALC, "BYPERCENT"), VESKAL_OK);
  EXPECT_EQ(in.CrossFlowCalType, veskal::kCrossFlowByPercent);
  EXPECT_EQ(EXSetOption(OPTION_FILTRATE_TYPE, "CROSS"), VESKAL_OK);
  EXPECT_EQ(in.FiltrateType, veskal::kFiltrateCrossFlow);
  EXPECT_EQ(EXSetOption(OPTION_ADD_FEED_ACID, "TRUE"), VESKAL_OK);
  EXPECT_TRUE(in.AddSACD);
  EXPECT_EQ(EXSetOption(OPTION_ADD_FEED_COAGULANT, "true"), VESKAL_OK);
  EXPECT_TRUE(in.AddSFLC);
  EXPECT_EQ(EXSetOption(OPTION_ADD_FEED_COAGULANT, "YES"), VESKAL_INVALID_CODE);
  // "YES" is an error, not another way to say false, so the flag set just before survives.
  EXPECT_TRUE(in.AddSFLC);
  EXPECT_EQ(EXSetOption(OPTION_CALCULATION_WAY, "ADJUSTMODELS"), VESKAL_OK);
  EXPECT_EQ(in.CalculationWay, veskal::kCalculationAdjustModels);
  EXPECT_EQ(EXSetOption(99, "x"), VESKAL_INVALID_CODE);
  EXPECT_EQ(EXSetOption(-1, "x"), VESKAL_INVALID_CODE);
  // A null text has its own status, distinct from the one for an unknown option or keyword.
  EXPECT_EQ(EXSetOption(OPTION_DESIGN_BASIS, nullptr), VESKAL_NO_MEMORY);
}

TEST_F(VeskalSetOptionOnOpenEngine, ChemicalChoicesReplaceTheAcidAndAlkaliBitsOnly) {
  int32_t& ceb = GlobalState().in.CEBChemical;
  // The 0x4 bit belongs to neither flag. It is set beforehand so that an option assigning the
  // whole word, rather than replacing the two flags, would lose it and fail.
  ceb = 0x4 | veskal::kAcidFlag | veskal::kAlkaliFlag;
  EXPECT_EQ(EXSetOption(OPTION_CEB_CHEMICAL, "ALK"), VESKAL_OK);
  // Choosing one chemical must also clear the other: both flags were set, and only alkali remains.
  EXPECT_EQ(ceb, 0x4 | veskal::kAlkaliFlag);
  EXPECT_EQ(EXSetOption(OPTION_CEB_CHEMICAL, "ACID"), VESKAL_OK);
  EXPECT_EQ(ceb, 0x4 | veskal::kAcidFlag);
  EXPECT_EQ(EXSetOption(OPTION_CEB_CHEMICAL, "BOTH"), VESKAL_OK);
  EXPECT_EQ(ceb, 0x4 | veskal::kAcidFlag | veskal::kAlkaliFlag);
  EXPECT_EQ(EXSetOption(OPTION_CIP_CHEMICAL, "ALK"), VESKAL_OK);
  // No extra bit was set here, so plain equality also requires that the default holds none.
  EXPECT_EQ(GlobalState().in.CIPChemical, veskal::kAlkaliFlag);
}

TEST_F(VeskalSetOptionOnOpenEngine, TheDesignBasisKeepsItsFirst5120Bytes) {
  EXPECT_EQ(EXSetOption(OPTION_DESIGN_BASIS, std::string(6000, 'a').c_str()), VESKAL_OK);
  EXPECT_EQ(GlobalState().kept.DsgnBasis, std::string(5120, 'a'));
  // Cut at a character boundary: 5119 ASCII bytes and a two-byte character do not fit.
  std::string text = std::string(5119, 'b') + "\xC3\xA9" + "tail";
  EXPECT_EQ(EXSetOption(OPTION_DESIGN_BASIS, text.c_str()), VESKAL_OK);
  // The character would end at byte 5121. Cutting at 5120 would keep its first byte alone and
  // leave invalid UTF-8, so both of its bytes are dropped.
  EXPECT_EQ(GlobalState().kept.DsgnBasis, std::string(5119, 'b'));
  EXPECT_EQ(EXSetOption(OPTION_DESIGN_BASIS, "short"), VESKAL_OK);
  // A shorter text replaces the longer one completely, with no remainder behind it.
  EXPECT_EQ(GlobalState().kept.DsgnBasis, "short");
}

// Has no common opening, because conversion takes place while the input is opened and each test
// needs its own text.
class VeskalConversion : public EngineTest {};

TEST_F(VeskalConversion, FluxInLitresPerDayBecomesLitresPerHour) {
  ASSERT_EQ(OpenText("[Option]\nFluxUnit LMD\n[DesignInform]\nFiltrFlux 1440\n[END]\n"), VESKAL_OK);
  // Reading divides by the factor, 1440 / 24 = 60, and the getter below multiplies by it again, so
  // the caller gets back the number in the input.
  EXPECT_EQ(GlobalState().in.FiltrFlux, 60);
  float flux = 0;
  EXPECT_EQ(EXGetSystemDesgnParam(DESIGN_FILTRATE_FLUX, &flux), VESKAL_OK);
  EXPECT_EQ(flux, 1440);
}

TEST_F(VeskalConversion, FahrenheitTemperaturesBecomeCelsius) {
  // The unit comes after the values it applies to, so conversion has to wait until the sections
  // have been read. (41 - 32) / 1.8 gives 5 and (77 - 32) / 1.8 gives 25.
  ASSERT_EQ(OpenText("[Quality]\nMintemp 41\nAvgtemp 77\n[Option]\nTmptUnit F\n[END]\n"), VESKAL_OK);
  EXPECT_FLOAT_EQ(GlobalState().in.Mintemp, 5);
  EXPECT_FLOAT_EQ(GlobalState().in.Avgtemp, 25);
}

TEST_F(VeskalConversion, MillimetreAreasUseTheSquaredFactor) {
  ASSERT_EQ(OpenText("[DesignInform]\nModelAreaOut 50000000\nModelLength 1500\nModelCubage 30\n[END]\n"),
            VESKAL_OK);
  // The default length unit is mm, so the area is divided by 1000 * 1000; dividing by the plain
  // length factor would leave 50000. The cubage is in litres and is divided by 1000.
  EXPECT_EQ(GlobalState().in.ModelAreaOut, 50);
  EXPECT_EQ(GlobalState().in.ModelLength, 1.5f);
  EXPECT_EQ(GlobalState().in.ModelCubage, 30 / 1000.0f);
}

TEST_F(VeskalConversion, DefaultsStayInBaseUnits) {
  // Units are chosen but no values are given. Defaults are already in base units, and converting
  // them would spoil them: the flow of 500 would become about 113.6 and the minimum temperature of
  // 5 would become -15.
  ASSERT_EQ(OpenText("[Option]\nTmptUnit F\nLengthUnit MM\nFlowUnit GPM\n[END]\n"), VESKAL_OK);
  const veskal::EngineInputs& in = GlobalState().in;
  EXPECT_EQ(in.StrainerRecovery, 0.995f);
  EXPECT_EQ(in.ModelAreaIn, 24);
  EXPECT_EQ(in.ModelAreaOut, 44);
  EXPECT_EQ(in.ModelLength, 2.0f);
  EXPECT_EQ(in.ModelCubage, 0.025f);
  EXPECT_EQ(in.DesignFlow, 500);
  EXPECT_EQ(in.Mintemp, 5);
  EXPECT_EQ(in.Avgtemp, 20);
  const veskal::ResultTables& t = *GlobalState().tables;
  EXPECT_EQ(t.chemicals[0].Concentration, 0.35f);
  EXPECT_EQ(t.chemicals[7].Price, 2);
}

TEST_F(VeskalConversion, PercentagesBecomeFractions) {
  ASSERT_EQ(OpenText("[DesignInform]\nStrainerRecovery 99.5\n[Chemical]\nOXD 12.5 0.8 10 1.155 \"NaOCl\"\n"
                     "[Pump]\nFeedPump 75 90\n[END]\n"),
            VESKAL_OK);
  EXPECT_FLOAT_EQ(GlobalState().in.StrainerRecovery, 0.995f);
  const veskal::ResultTables& t = *GlobalState().tables;
  // The OXD line fills chemical row 2 and FeedPump fills power row 0; each percentage is divided
  // by 100.
  EXPECT_FLOAT_EQ(t.chemicals[2].Concentration, 0.125f);
  EXPECT_FLOAT_EQ(t.power[0].PumpEfficiency, 0.75f);
  EXPECT_FLOAT_EQ(t.power[0].MotorEfficiency, 0.9f);
}

TEST_F(VeskalConversion, CrossFlowIsAFractionByPercentAndAFlowByFlow) {
  ASSERT_EQ(
      OpenText("[DesignInform]\nCrossflow 15\n[Option]\nFlowUnit GPM\nCrossFlowCalType BYPERCENT\n[END]\n"),
      VESKAL_OK);
  // By percent, the value is divided by 100 and the gpm factor must not touch it.
  EXPECT_FLOAT_EQ(GlobalState().in.Crossflow, 0.15f);
  ASSERT_EQ(OpenText("[DesignInform]\nCrossflow 44.03\n[Option]\nFlowUnit GPM\n[END]\n"), VESKAL_OK);
  // This input names no calculation type, so the reopened engine is back to the flow meaning:
  // 44.03 / 4.403 = 10 m3/h.
  EXPECT_FLOAT_EQ(GlobalState().in.Crossflow, 10);
}

// 3e38 itself fits a float, but dividing it by the mgd factor 0.00634 gives about 4.7e40, above
// the float maximum of about 3.4e38. The report then holds the error text alone.
TEST_F(VeskalConversion, AHugeValueInASmallUnitIsRefused) {
  ASSERT_EQ(
      OpenText("[Option]\nReportLangue ENGLISH\nFlowUnit MGD\n[DesignInform]\nDesignFlow 3e38\n[END]\n"),
      VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(Report(), English(VESKAL_BEYOND_LIMITS) + "\n");
}

TEST_F(VeskalConversion, NothingIsConvertedAfterAReadingError) {
  ASSERT_EQ(OpenText("[Option]\nFluxUnit LMD\n[DesignInform]\nFiltrFlux 1440\nBackwashFlux x\n[END]\n"),
            VESKAL_ILLEGAL_NUMBER);
  // The flux was stored before the bad number on the next line was met, and it stays as typed; a
  // conversion would have made it 60.
  EXPECT_EQ(GlobalState().in.FiltrFlux, 1440);
}

}  // namespace
}  // namespace veskal_test
