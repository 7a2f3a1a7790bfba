// Whole design runs on two plants worked out by hand from the design rules: a small plant in SI
// units (constant flux, no standby skids, acid CEB, alkali CIP) and one in US units (constant
// pressure, one standby skid for a backwash group of two, both CEB and both CIP chemicals,
// filtrate forward flush, RO permeate backwash water, the design flow as feed flow). Every value
// is read back through the getters (or, where no getter reads it, the state the result file
// prints) and compared with the digits the result file prints.
#include <string>

#include "engine_state.h"
#include "numbers.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using quorel::FormatFixed;

using RowGetter = int32_t (*)(int32_t, int32_t, float*);

std::string Get(RowGetter getter, int32_t row, int32_t field, int decimals) {
  float value = -12345;
  EXPECT_EQ(getter(row, field, &value), VESKAL_OK) << "row " << row << " field " << field;
  return FormatFixed(value, decimals);
}

std::string Design(int32_t code, int decimals, double scale = 1) {
  float value = -12345;
  EXPECT_EQ(EXGetSystemDesgnParam(code, &value), VESKAL_OK) << code;
  return FormatFixed(value * scale, decimals);
}

const veskal::ResultTables& Tables() {
  return *veskal::GlobalState().tables;
}

struct FlowExpectation {
  int32_t row;
  const char *maximum, *minimum, *average;
};

void ExpectFlows(const FlowExpectation* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const FlowExpectation& e = rows[i];
    EXPECT_EQ(Get(EXGetFlowValue, e.row, FLOW_FIELD_MAXIMUM, 1), e.maximum) << "flow row " << e.row;
    EXPECT_EQ(Get(EXGetFlowValue, e.row, FLOW_FIELD_MINIMUM, 1), e.minimum) << "flow row " << e.row;
    EXPECT_EQ(Get(EXGetFlowValue, e.row, FLOW_FIELD_AVERAGE, 1), e.average) << "flow row " << e.row;
  }
}

struct PowerExpectation {
  int32_t row;
  const char *maxHead, *designHead, *flow, *runFraction, *specificEnergy;
};

void ExpectPower(const PowerExpectation* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const PowerExpectation& e = rows[i];
    EXPECT_EQ(Get(EXGetPowerValue, e.row, POWER_FIELD_MAX_HEAD, 1), e.maxHead) << "power row " << e.row;
    EXPECT_EQ(Get(EXGetPowerValue, e.row, POWER_FIELD_DESIGN_HEAD, 1), e.designHead) << "power row " << e.row;
    EXPECT_EQ(Get(EXGetPowerValue, e.row, POWER_FIELD_FLOW, 1), e.flow) << "power row " << e.row;
    // The result file prints the run fraction as a percentage with one decimal.
    EXPECT_EQ(Get(EXGetPowerValue, e.row, POWER_FIELD_RUN_FRACTION, 3), e.runFraction)
        << "power row " << e.row;
    EXPECT_EQ(Get(EXGetPowerValue, e.row, POWER_FIELD_SPECIFIC_ENERGY, 3), e.specificEnergy)
        << "power row " << e.row;
  }
}

struct CostExpectation {
  int32_t row;
  const char *quantity, *unitPrice, *cost;
};

void ExpectRunningCosts(const CostExpectation* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CostExpectation& e = rows[i];
    EXPECT_EQ(Get(EXGetRuncostValue, e.row, RUNCOST_FIELD_QUANTITY, 3), e.quantity) << "cost row " << e.row;
    EXPECT_EQ(Get(EXGetRuncostValue, e.row, RUNCOST_FIELD_UNIT_PRICE, 2), e.unitPrice)
        << "cost row " << e.row;
    EXPECT_EQ(Get(EXGetRuncostValue, e.row, RUNCOST_FIELD_COST, 3), e.cost) << "cost row " << e.row;
  }
}

struct ValveExpectation {
  const char *millimetres, *inches;
};

void ExpectValves(const ValveExpectation (&valves)[veskal::kValveRowsUsed], int32_t amount) {
  for (int i = 0; i < veskal::kValveRowsUsed; ++i) {
    const veskal::ValveRow& v = Tables().valves[i];
    EXPECT_EQ(FormatFixed(v.Size * 1000, 0), valves[i].millimetres) << "valve " << i;
    EXPECT_EQ(v.SizeLabel, valves[i].inches) << "valve " << i;
    EXPECT_EQ(v.Amount, amount) << "valve " << i;
    EXPECT_EQ(v.Class, 1.0f) << "valve " << i;
  }
}

class VeskalDesignRun : public EngineTest {
 protected:
  void Run(const char* fixture) {
    ASSERT_EQ(OpenFixture(fixture), VESKAL_OK) << Report();
    ASSERT_EQ(EXSolve(), VESKAL_OK) << Report();
  }
};

// --- The SI plant: 4 skids of 10 modules of 40 m2, 100 m3/h net filtrate. ---

TEST_F(VeskalDesignRun, SiPlantBalancesTheFluxAndTheFlows) {
  Run("calc_si_plant.inp");
  EXPECT_EQ(Design(DESIGN_FILTRATE_FLUX, 1), "67.9");
  EXPECT_EQ(Design(DESIGN_RECOVERY, 1, 100), "95.9");
  EXPECT_EQ(Design(DESIGN_NET_FILTRATE_RATIO, 3), "0.921");
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.FluxAtMinTemp, 1), "0.0");  // constant flux

  const FlowExpectation flows[] = {
      {FLOW_FEED, "108.6", "81.4", "104.8"},
      {FLOW_FEED_NET, "108.6", "81.4", "104.3"},
      {FLOW_FILTRATE_GROSS, "108.6", "81.4", "103.6"},
      {FLOW_FILTRATE_NET, "108.6", "41.4", "100.0"},
      {FLOW_TOTAL_WASTE, "40.0", "0.0", "4.3"},
      {FLOW_BW_WASTE, "40.0", "0.0", "3.6"},
      {FLOW_FF_WASTE, "20.0", "0.0", "0.7"},
      {FLOW_CEB_WASTE, "40.0", "0.0", "0.1"},
      {FLOW_CIP_WASTE, "15.0", "0.0", "0.0"},
      {FLOW_CROSS, "0.0", "0.0", "0.0"},
      {FLOW_AIR, "50.0", "0.0", "5.6"},
  };
  ExpectFlows(flows, std::size(flows));

  // The day: 48 backwashes, 4 air scours, half an acid CEB and a thirtieth of an alkali CIP.
  const auto& day = veskal::GlobalState().calc.DailyTime;
  EXPECT_EQ(FormatFixed(day[0], 1), "82457.5");
  EXPECT_EQ(FormatFixed(day[5], 1), "240.0");
  EXPECT_EQ(FormatFixed(day[9], 1), "300.0");
  EXPECT_EQ(FormatFixed(day[13], 1), "7.5");
  EXPECT_EQ(FormatFixed(day[25], 1), "120.0");
}

TEST_F(VeskalDesignRun, SiPlantChemicalsTanksPressuresAndPower) {
  Run("calc_si_plant.inp");
  const char* usage[] = {"12.579", "0.000", "0.853", "0.142", "0.000", "0.000", "0.000", "0.053", "0.005"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Get(EXGetChemicalValue, i, CHEMICAL_FIELD_DAILY_USAGE, 3), usage[i]) << i;
  // Dose flows in L/h, as the result file prints flows below one display unit.
  const char* doseFlow[] = {"1.3", "0.0", "2.9", "18.6", "0.0", "0.0", "0.0", "0.0", "0.0"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(FormatFixed(Tables().chemicals[i].DoseFlow * 1000, 1), doseFlow[i]) << i;
  // Feed coagulant dosing is off: its dose is cleared for the run.
  EXPECT_EQ(Tables().chemicals[CHEMICAL_FEED_COAGULANT].Dose, 0.0f);

  // Litres; the CEB alkali and oxidant tanks are empty without the alkali CEB but count 1.
  const char* volume[] = {"43.29", "2.89", "0.00", "0.00", "400.00", "25000.00"};
  const char* amount[] = {"1", "1", "1", "1", "1", "1"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Get(EXGetTankValue, i, TANK_FIELD_VOLUME, 2), volume[i]) << i;
    EXPECT_EQ(Get(EXGetTankValue, i, TANK_FIELD_AMOUNT, 0), amount[i]) << i;
  }

  // A 1.5 m module is in length class 4.
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.InitialTmpMin, 1), "0.9");
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.InitialTmpAvg, 1), "0.8");

  const PowerExpectation power[] = {
      {POWER_FEED_PUMP, "6.0", "2.4", "108.6", "0.963", "0.098"},
      {POWER_RECIRCULATION_PUMP, "6.0", "0.0", "0.0", "0.000", "0.000"},
      {POWER_BACKWASH_PUMP, "2.0", "1.5", "40.0", "0.091", "0.002"},
      {POWER_CIP_PUMP, "6.0", "2.9", "15.0", "0.006", "0.000"},
      {POWER_OXIDANT_PUMP, "6.0", "3.0", "0.0", "0.089", "0.000"},
      {POWER_CEB_ACID_PUMP, "6.0", "3.0", "0.0", "0.001", "0.000"},
      {POWER_CEB_OXIDANT_PUMP, "6.0", "0.0", "0.0", "0.000", "0.000"},
      {POWER_CEB_ALKALI_PUMP, "6.0", "0.0", "0.0", "0.000", "0.000"},
      {POWER_CIP_TANK_HEATER, "0.0", "0.0", "0.0", "0.006", "0.001"},
      {POWER_COMPRESSOR, "2.5", "1.0", "0.0", "0.005", "0.000"},
      {POWER_VALVE_ACTUATORS, "0.0", "0.0", "0.0", "0.011", "0.000"},
      {POWER_INSTRUMENTATION, "0.0", "0.0", "0.0", "1.000", "0.060"},
  };
  ExpectPower(power, std::size(power));
  const char* pumpPower[] = {"10.17", "0.00", "2.65", "2.22", "0.00", "0.00", "0.00", "0.00"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(FormatFixed(Tables().power[i].PumpPower, 2), pumpPower[i]) << i;

  // The energies too small for the printed decimals, to four significant digits.
  const char* small[] = {"0.002396",  "0.0001233", "5.37e-07", "3.58e-08",
                         "0.0005185", "0.000345",  "0.0001485"};
  const int32_t smallRows[] = {POWER_BACKWASH_PUMP,  POWER_CIP_PUMP,        POWER_OXIDANT_PUMP,
                               POWER_CEB_ACID_PUMP,  POWER_CIP_TANK_HEATER, POWER_COMPRESSOR,
                               POWER_VALVE_ACTUATORS};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(quorel::FormatGeneral(Tables().power[smallRows[i]].SpecificEnergy, 4), small[i])
        << smallRows[i];
}

TEST_F(VeskalDesignRun, SiPlantCostsAndValves) {
  Run("calc_si_plant.inp");
  const CostExpectation costs[] = {
      {RUNCOST_FEED_ACID, "35.939", "0.40", "14.376"},
      {RUNCOST_FEED_COAGULANT, "0.000", "4.00", "0.000"},
      {RUNCOST_BW_OXIDANT, "7.111", "0.80", "5.689"},
      {RUNCOST_CEB_ACID, "0.474", "0.50", "0.237"},
      {RUNCOST_CEB_ALKALI, "0.000", "0.00", "0.000"},
      {RUNCOST_CEB_OXIDANT, "0.000", "0.00", "0.000"},
      {RUNCOST_CIP_ACID, "0.000", "6.00", "0.000"},
      {RUNCOST_CIP_ALKALI, "0.178", "2.00", "0.356"},
      {RUNCOST_CIP_OXIDANT, "0.053", "0.80", "0.043"},
      {RUNCOST_FEED_PUMPS, "0.098", "0.60", "0.059"},
      {RUNCOST_RECIRCULATION_PUMPS, "0.000", "0.60", "0.000"},
      {RUNCOST_BW_PUMPS, "0.002", "0.60", "0.001"},
      {RUNCOST_CIP_PUMPS, "0.000", "0.60", "0.000"},
      {RUNCOST_OXIDANT_PUMPS, "0.000", "0.60", "0.000"},
      {RUNCOST_CEB_DOSING_PUMPS, "0.000", "0.60", "0.000"},
      {RUNCOST_CIP_TANK_HEATER, "0.001", "0.60", "0.000"},
      {RUNCOST_COMPRESSOR, "0.000", "0.60", "0.000"},
      {RUNCOST_VALVE_ACTUATORS, "0.000", "0.60", "0.000"},
      {RUNCOST_INSTRUMENTATION, "0.060", "0.60", "0.036"},
  };
  ExpectRunningCosts(costs, std::size(costs));

  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_CHEMICALS, TOTALCOST_FIELD_DAILY_COST, 3), "20.700");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_POWER, TOTALCOST_FIELD_DAILY_COST, 3), "232.866");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_TOTAL, TOTALCOST_FIELD_DAILY_COST, 3), "253.566");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_CHEMICALS, TOTALCOST_FIELD_UNIT_COST, 3), "0.009");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_POWER, TOTALCOST_FIELD_UNIT_COST, 3), "0.097");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_TOTAL, TOTALCOST_FIELD_UNIT_COST, 3), "0.106");

  // Feed and permeate 80.0 mm, backwash 84.1, forward flush 68.7, its outlet 97.1, air 34.3.
  const ValveExpectation valves[] = {{"80", "3"},     {"80", "3"},  {"80", "3"},    {"80", "3"},
                                     {"65", "2+1/2"}, {"100", "4"}, {"32", "1+1/4"}};
  ExpectValves(valves, 4);
}

// --- The US plant: 6 duty and 1 standby skid of 12 modules of 500 ft2, 1000 gpm of feed. ---

TEST_F(VeskalDesignRun, UsPlantBalancesTheFluxAndTheFlows) {
  Run("calc_us_plant.inp");
  // Constant pressure: the flux is corrected to the average temperature, then balanced.
  EXPECT_EQ(Design(DESIGN_FILTRATE_FLUX, 1), "35.9");
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.FluxAtMinTemp * 0.589f, 1), "22.5");
  EXPECT_EQ(Design(DESIGN_RECOVERY, 1, 100), "90.7");
  // With standby skids short of a backwash group the average can pass the maximum.
  EXPECT_EQ(Design(DESIGN_NET_FILTRATE_RATIO, 3), "1.041");

  const FlowExpectation flows[] = {
      {FLOW_FEED, "933.4", "777.8", "1040.1"},
      {FLOW_FEED_NET, "933.4", "777.8", "1029.7"},
      {FLOW_FILTRATE_GROSS, "897.4", "747.8", "990.0"},
      {FLOW_FILTRATE_NET, "897.4", "122.9", "933.9"},
      {FLOW_TOTAL_WASTE, "536.0", "30.0", "85.8"},
      {FLOW_BW_WASTE, "500.0", "0.0", "37.5"},
      {FLOW_FF_WASTE, "240.0", "0.0", "6.2"},
      {FLOW_CEB_WASTE, "500.0", "0.0", "2.4"},
      {FLOW_CIP_WASTE, "192.0", "0.0", "0.0"},
      {FLOW_CROSS, "0.0", "0.0", "0.0"},
      {FLOW_AIR, "144.0", "0.0", "30.6"},  // N.m3, never converted
  };
  // The design flow is the feed: after the strainer's 99 % it is the gross filtrate (990.0).
  ExpectFlows(flows, std::size(flows));
}

TEST_F(VeskalDesignRun, UsPlantChemicalsTanksPressuresAndPower) {
  Run("calc_us_plant.inp");
  // Pounds per day; feed acid dosing is off.
  const char* usage[] = {"0.000", "18.752", "125.012", "0.522", "5.216", "2.087", "4.273", "0.748", "0.021"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Get(EXGetChemicalValue, i, CHEMICAL_FIELD_DAILY_USAGE, 3), usage[i]) << i;
  EXPECT_EQ(Tables().chemicals[CHEMICAL_FEED_ACID].Dose, 0.0f);
  const char* doseFlow[] = {"0.0", "0.6", "15.4", "54.9", "121.3", "137.1", "0.0", "0.0", "0.0"};  // L/h
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(FormatFixed(Tables().chemicals[i].DoseFlow * 1000, 1), doseFlow[i]) << i;

  // Gallons; both CIP chemicals make two CIP tanks.
  const char* volume[] = {"1085.38", "1.81", "16.03", "18.12", "384.00", "14008.88"};
  const char* amount[] = {"1", "1", "1", "1", "2", "1"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Get(EXGetTankValue, i, TANK_FIELD_VOLUME, 2), volume[i]) << i;
    EXPECT_EQ(Get(EXGetTankValue, i, TANK_FIELD_AMOUNT, 0), amount[i]) << i;
  }

  // psi; a 6 ft module is in length class 5.
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.InitialTmpMin * 14.5038f, 1), "11.0");
  EXPECT_EQ(FormatFixed(veskal::GlobalState().calc.InitialTmpAvg * 14.5038f, 1), "9.0");

  // Heads in psi, flows in gpm, energies in hp per m3.
  const PowerExpectation power[] = {
      {POWER_FEED_PUMP, "87.0", "30.8", "933.4", "0.936", "0.124"},
      {POWER_RECIRCULATION_PUMP, "87.0", "0.0", "0.0", "0.000", "0.000"},
      {POWER_BACKWASH_PUMP, "29.0", "21.8", "500.0", "0.080", "0.004"},
      {POWER_CIP_PUMP, "87.0", "42.7", "192.0", "0.011", "0.000"},
      {POWER_OXIDANT_PUMP, "87.0", "43.5", "0.1", "0.936", "0.000"},
      {POWER_CEB_ACID_PUMP, "87.0", "43.5", "0.2", "0.001", "0.000"},
      {POWER_CEB_OXIDANT_PUMP, "87.0", "43.5", "0.6", "0.002", "0.000"},
      {POWER_CEB_ALKALI_PUMP, "87.0", "43.5", "0.5", "0.002", "0.000"},
      {POWER_CIP_TANK_HEATER, "0.0", "0.0", "0.0", "0.011", "0.001"},
      {POWER_COMPRESSOR, "36.3", "14.5", "0.0", "0.009", "0.001"},
      {POWER_VALVE_ACTUATORS, "0.0", "0.0", "0.0", "0.011", "0.000"},
      {POWER_INSTRUMENTATION, "0.0", "0.0", "0.0", "1.000", "0.057"},
  };
  ExpectPower(power, std::size(power));
  const char* pumpPower[] = {"23.63", "0.00", "10.30", "8.65", "0.00", "0.01", "0.03", "0.03"};  // hp
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(FormatFixed(Tables().power[i].PumpPower * 1.341f, 2), pumpPower[i]) << i;

  const char* small[] = {"0.00289",   "0.000338",  "1.682e-05", "2.666e-08", "2.536e-07",
                         "2.176e-07", "0.0008883", "0.0006222", "6.6e-05"};
  for (int row = POWER_BACKWASH_PUMP; row <= POWER_VALVE_ACTUATORS; ++row)
    EXPECT_EQ(quorel::FormatGeneral(Tables().power[row].SpecificEnergy, 4), small[row - POWER_BACKWASH_PUMP])
        << row;
}

TEST_F(VeskalDesignRun, UsPlantCostsAndValves) {
  Run("calc_us_plant.inp");
  // The getters convert quantities with the mass factor and prices with money per 1000 gallons,
  // whatever the row holds.
  const CostExpectation costs[] = {
      {RUNCOST_FEED_ACID, "0.000", "0.17", "0.000"},
      {RUNCOST_FEED_COAGULANT, "46.880", "1.67", "9.376"},
      {RUNCOST_BW_OXIDANT, "1041.769", "0.38", "47.246"},
      {RUNCOST_CEB_ACID, "1.739", "0.25", "0.052"},
      {RUNCOST_CEB_ALKALI, "17.388", "0.83", "1.739"},
      {RUNCOST_CEB_OXIDANT, "17.388", "0.42", "0.869"},
      {RUNCOST_CIP_ACID, "8.547", "2.50", "2.564"},
      {RUNCOST_CIP_ALKALI, "2.493", "0.83", "0.249"},
      {RUNCOST_CIP_OXIDANT, "0.178", "0.42", "0.009"},
      {RUNCOST_FEED_PUMPS, "0.204", "0.51", "0.012"},
      {RUNCOST_RECIRCULATION_PUMPS, "0.000", "0.51", "0.000"},
      {RUNCOST_BW_PUMPS, "0.006", "0.51", "0.000"},
      {RUNCOST_CIP_PUMPS, "0.001", "0.51", "0.000"},
      {RUNCOST_OXIDANT_PUMPS, "0.000", "0.51", "0.000"},
      {RUNCOST_CEB_DOSING_PUMPS, "0.000", "0.51", "0.000"},
      {RUNCOST_CIP_TANK_HEATER, "0.002", "0.51", "0.000"},
      {RUNCOST_COMPRESSOR, "0.001", "0.51", "0.000"},
      {RUNCOST_VALVE_ACTUATORS, "0.000", "0.51", "0.000"},
      {RUNCOST_INSTRUMENTATION, "0.094", "0.51", "0.006"},
  };
  ExpectRunningCosts(costs, std::size(costs));
  // The CEB dosing item carries the three CEB dosing pumps.
  const auto& power = Tables().power;
  EXPECT_FLOAT_EQ(Tables().runCosts[RUNCOST_CEB_DOSING_PUMPS].Quantity,
                  power[POWER_CEB_ACID_PUMP].SpecificEnergy + power[POWER_CEB_OXIDANT_PUMP].SpecificEnergy +
                      power[POWER_CEB_ALKALI_PUMP].SpecificEnergy);

  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_CHEMICALS, TOTALCOST_FIELD_DAILY_COST, 3), "62.104");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_POWER, TOTALCOST_FIELD_DAILY_COST, 3), "95.460");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_TOTAL, TOTALCOST_FIELD_DAILY_COST, 3), "157.564");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_CHEMICALS, TOTALCOST_FIELD_UNIT_COST, 3), "0.046");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_POWER, TOTALCOST_FIELD_UNIT_COST, 3), "0.071");
  EXPECT_EQ(Get(EXGetTotalcostValue, TOTALCOST_TOTAL, TOTALCOST_FIELD_UNIT_COST, 3), "0.117");

  // Feed and permeate 82.2 mm, backwash 100.7, forward flush 79.5, its outlet 114.8, air 40.9;
  // one valve per skid, the standby skid included.
  const ValveExpectation valves[] = {{"80", "3"}, {"80", "3"},  {"100", "4"},   {"100", "4"},
                                     {"80", "3"}, {"125", "5"}, {"40", "1+1/2"}};
  ExpectValves(valves, 7);
}

// The design input files of the input reader's tests, written as the program writes them; the
// program sets the modules per skid after EXOpen.
TEST_F(VeskalDesignRun, FilesAsTheProgramWritesThemFillEveryResultTable) {
  for (const char* fixture : {"si_full.inp", "us_full.inp"}) {
    SCOPED_TRACE(fixture);
    ASSERT_EQ(OpenFixture(fixture), VESKAL_OK);
    ASSERT_EQ(EXSetOption(OPTION_CALCULATION_WAY, "ADJUSTMODELS"), VESKAL_OK);
    ASSERT_EQ(EXSetSystemDesgnParam(DESIGN_MODULES_PER_SKID, 12), VESKAL_OK);
    ASSERT_EQ(EXSolve(), VESKAL_OK) << Report();
    const veskal::ResultTables& t = Tables();
    for (int row : {FLOW_FEED, FLOW_FEED_NET, FLOW_FILTRATE_GROSS, FLOW_FILTRATE_NET, FLOW_TOTAL_WASTE,
                    FLOW_BW_WASTE, FLOW_FF_WASTE, FLOW_CEB_WASTE, FLOW_CIP_WASTE, FLOW_AIR}) {
      EXPECT_GT(t.flows[row].Maximum, 0) << row;
      EXPECT_GT(t.flows[row].Average, 0) << row;
    }
    // Both files dose the oxidant and choose the acid CEB and the acid CIP.
    for (int row : {CHEMICAL_OXIDANT, CHEMICAL_CEB_ACID, CHEMICAL_CIP_ACID}) {
      EXPECT_GT(t.chemicals[row].DailyUsage, 0) << row;
      EXPECT_GT(t.runCosts[row].Cost, 0) << row;
    }
    EXPECT_GT(t.tanks[TANK_UF_PERMEATE].Volume, 0);
    EXPECT_GT(t.tanks[TANK_CIP].Volume, 0);
    for (int row : {POWER_FEED_PUMP, POWER_BACKWASH_PUMP, POWER_CIP_PUMP, POWER_OXIDANT_PUMP})
      EXPECT_GT(t.power[row].PumpPower, 0) << row;
    for (int row = POWER_CIP_TANK_HEATER; row < veskal::kPowerRowsUsed; ++row)
      EXPECT_GT(t.power[row].SpecificEnergy, 0) << row;
    for (int row = RUNCOST_FEED_PUMPS; row < veskal::kRunCostRowsUsed; ++row) {
      if (row == RUNCOST_RECIRCULATION_PUMPS) continue;  // no cross flow is computed
      EXPECT_GT(t.runCosts[row].Cost, 0) << row;
    }
    for (int row = 0; row < veskal::kTotalCostRowsUsed; ++row) {
      EXPECT_GT(t.totals[row].DailyCost, 0) << row;
      EXPECT_GT(t.totals[row].UnitCost, 0) << row;
    }
    for (int row = 0; row < veskal::kValveRowsUsed; ++row) {
      EXPECT_GT(t.valves[row].Size, 0) << row;
      EXPECT_FALSE(t.valves[row].SizeLabel.empty()) << row;
    }
    EXClose();
  }
}

}  // namespace
}  // namespace veskal_test
