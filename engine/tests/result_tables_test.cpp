// The result tables: allocation, row names, chemical defaults, row setters and getters,
// EXChangeResult.
#include "engine_state.h"
#include "test_support.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::GlobalState;

// Checks how rows of the result tables are allocated, named, written and read through the exported
// functions. The first test runs without tables and expects the no-memory status; the fixtures
// after it open a small configuration text and then inspect the same tables directly through the
// global state. Limits and refusals are kept in case arrays that one loop runs through. Setters
// take the field before the row, getters the row before the field, and the arrays follow the order
// of the functions they call. Rows hold base units; the last fixture selects other units to show
// that getters convert on reading.
TEST(VeskalNoTables, RowFunctionsGive103AndOnlyTheFlowGetterLeavesItsOutput) {
  float v = 123;
  EXPECT_EQ(EXGetFlowValue(0, FLOW_FIELD_AVERAGE, &v), VESKAL_NO_MEMORY);
  EXPECT_EQ(v, 123);
  using Getter = int32_t (*)(int32_t, int32_t, float*);
  for (Getter g :
       {EXGetChemicalValue, EXGetPowerValue, EXGetTankValue, EXGetRuncostValue, EXGetTotalcostValue}) {
    // The output is filled again before the call, so the 0 found afterwards must have been written
    // by the getter. The flow getter above left the 123 in place.
    v = 123;
    EXPECT_EQ(g(0, 2, &v), VESKAL_NO_MEMORY);
    EXPECT_EQ(v, 0);
  }
  using Setter = int32_t (*)(int32_t, int32_t, float);
  // Setters take the field first, so s(2, 0, 1.0f) means field 2 of row 0, the same cell that g(0,
  // 2, &v) names above.
  for (Setter s : {EXSetChemicalStruct, EXSetFlowStruct, EXSetPowconsumerStruct, EXSetTankStruct,
                   EXSetRuncostStruct, EXSetTotalcostStruct})
    EXPECT_EQ(s(2, 0, 1.0f), VESKAL_NO_MEMORY);
  EXPECT_EQ(EXChangeResult(RESULT_TANKS, TANK_FIELD_AMOUNT, 0, 1), VESKAL_NO_MEMORY);
}

// The text sets nothing but the report language, so the tables hold what opening alone gives them.
class VeskalTables : public EngineTest {
 protected:
  // A fatal failure in SetUp keeps GoogleTest from running the test body, so T() dereferences the
  // tables pointer only after an open that returned VESKAL_OK.
  void SetUp() override { ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\n[END]\n"), VESKAL_OK); }
  veskal::ResultTables& T() { return *GlobalState().tables; }
};

// Allocated rows and rows open to the setters differ. Power has 13 rows here, yet the setter cases
// below refuse row 12; chemicals (10 rows, row 9 refused), tanks (7, row 6) and totals (4, row 3)
// behave alike. Flows and running costs can be set up to their last rows, 11 and 19.
TEST_F(VeskalTables, HaveTheirRowsAndTheNamedRowsHaveTheirNames) {
  EXPECT_EQ(T().chemicals.size(), 10u);
  EXPECT_EQ(T().flows.size(), 12u);
  EXPECT_EQ(T().power.size(), 13u);
  EXPECT_EQ(T().runCosts.size(), 20u);
  EXPECT_EQ(T().totals.size(), 4u);
  EXPECT_EQ(T().tanks.size(), 7u);
  EXPECT_EQ(T().valves.size(), 8u);
  EXPECT_EQ(veskal::ChemicalRowName(CHEMICAL_CIP_OXIDANT), "cipoxidant");
  EXPECT_EQ(veskal::FlowRowName(FLOW_AIR), "airflow");
  EXPECT_EQ(veskal::FlowRowName(FLOW_SPARE), "");
  EXPECT_EQ(veskal::PowerRowName(POWER_INSTRUMENTATION), "instrumentation");
  EXPECT_EQ(veskal::RunCostRowName(RUNCOST_CEB_DOSING_PUMPS), "cebdosepumps");
  EXPECT_EQ(veskal::RunCostRowName(RUNCOST_SPARE), "");
  EXPECT_EQ(veskal::TotalCostRowName(TOTALCOST_TOTAL), "totalcost");
  EXPECT_EQ(veskal::TankRowName(TANK_UF_PERMEATE), "ufpermeatetank");
  EXPECT_EQ(veskal::ValveRowName(6), "airvalve");
}

// Works on a ResultTables of its own, so it does not depend on an open engine. Two fields get odd
// values beforehand, which tells a row that is rewritten from one that is passed over.
TEST(VeskalRowNames, NumberingNamesEveryUsedRowAndLeavesTheSpareRows) {
  veskal::ResultTables t;
  t.valves[3].SizeLabel = "DN50";
  // 77 is not a row number of this table, so finding it again afterwards shows that the spare row
  // was skipped, its id included.
  t.flows[FLOW_SPARE].id = 77;
  veskal::NumberAndNameRows(t);
  EXPECT_EQ(t.chemicals[8].id, 8);
  EXPECT_EQ(t.chemicals[8].TypeName, "cipoxidant");
  // Row 9 exists but has no type name, unlike the nine chemical rows before it.
  EXPECT_EQ(t.chemicals[9].TypeName, "");
  EXPECT_EQ(t.flows[0].name, "feedflow");
  EXPECT_EQ(t.flows[FLOW_SPARE].id, 77);
  EXPECT_EQ(t.power[11].name, "instrumentation");
  EXPECT_EQ(t.runCosts[18].name, "instrumentation");
  EXPECT_EQ(t.runCosts[18].id, 18);
  EXPECT_EQ(t.totals[1].name, "powerconsumptioncost");
  EXPECT_EQ(t.tanks[0].name, "oxdtank");
  EXPECT_EQ(t.valves[3].name, "bwcontvalve");
  EXPECT_EQ(t.valves[3].id, 3);
  // The valve row is cleared as well as named: the DN50 from above is gone. Size labels therefore
  // have to be filled in after numbering, not before.
  EXPECT_EQ(t.valves[3].SizeLabel, "");
}

// Expected content of one chemical row. The position in the array below is the row number.
struct ChemicalDefault {
  const char* product;
  float dose, price, concentration, density;
};

TEST_F(VeskalTables, ChemicalRowsHoldTheirDefaultsInBaseUnits) {
  const ChemicalDefault expected[] = {{"HCl", 0, 0.4f, 0.35f, 1.19f},
                                      {"FeCl3", 1.5f, 4, 1, 1.42f},
                                      {"NaOCl", 10, 0.8f, 0.125f, 1.155f},
                                      {"HCl", 200, 0.5f, 0.93f, 1.19f},
                                      {"NaOH", 0, 0, 0, 1.53f},
                                      {"NaOCl", 0, 0, 0, 1.155f},
                                      {"Citric Acid", 20000, 6, 1, 1.19f},
                                      {"NaOH", 3500, 2, 0.49f, 1.53f},
                                      {"NaOCl", 100, 0.8f, 0.12f, 1.155f}};
  // Stops at row 8, because row 9 has no name and the chemical setter refuses it.
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const veskal::ChemicalRow& r = T().chemicals[i];
    EXPECT_EQ(r.ProductName, expected[i].product);
    // A default price does not count as known, even where it is above zero, such as the 4 of row
    // 1.
    EXPECT_FALSE(r.PriceKnown);
    // The comparisons are exact: the rows must hold the very floats written above, with no
    // rounding from a conversion.
    EXPECT_EQ(r.Dose, expected[i].dose);
    EXPECT_EQ(r.Price, expected[i].price);
    EXPECT_EQ(r.Concentration, expected[i].concentration);
    EXPECT_EQ(r.Density, expected[i].density);
  }
}

using Setter = int32_t (*)(int32_t, int32_t, float);

// One setter call and the status it must return. The field stands before the row, as in the
// setters' parameter list.
struct SetterCase {
  const char* what;
  Setter set;
  int32_t field, row;
  float value;
  int32_t status;
};

// Most cases sit on either side of a limit. The first combines field 99 with row 9 and expects the
// row status, which fixes that the row is checked first. Zero is treated per field: a dose, a head
// or a daily total of 0 is refused, a price of 0 is accepted. Fractions such as concentration and
// efficiency may reach 1 but not pass it. An id of 255.9 is accepted and 256 is not, so the limit
// is "below 256" rather than "at most 255". The tank amount 1e10 lies beyond the int32_t range.
const SetterCase kSetterCases[] = {
    {"chemical row 9 before field", EXSetChemicalStruct, 99, 9, 1, VESKAL_CHEMICAL_INDEX},
    {"chemical row -1", EXSetChemicalStruct, CHEMICAL_FIELD_DOSE, -1, 1, VESKAL_CHEMICAL_INDEX},
    {"chemical field 6", EXSetChemicalStruct, 6, 0, 1, VESKAL_INVALID_CODE},
    {"chemical dose 0", EXSetChemicalStruct, CHEMICAL_FIELD_DOSE, 0, 0, VESKAL_BEYOND_LIMITS},
    {"chemical dose", EXSetChemicalStruct, CHEMICAL_FIELD_DOSE, 0, 2.5f, VESKAL_OK},
    {"chemical concentration 1", EXSetChemicalStruct, CHEMICAL_FIELD_CONCENTRATION, 8, 1, VESKAL_OK},
    {"chemical concentration above 1", EXSetChemicalStruct, CHEMICAL_FIELD_CONCENTRATION, 8, 1.01f,
     VESKAL_BEYOND_LIMITS},
    {"chemical price 0", EXSetChemicalStruct, CHEMICAL_FIELD_PRICE, 3, 0, VESKAL_OK},
    {"chemical negative usage", EXSetChemicalStruct, CHEMICAL_FIELD_DAILY_USAGE, 3, -1, VESKAL_BEYOND_LIMITS},
    {"chemical id 255", EXSetChemicalStruct, CHEMICAL_FIELD_ID, 2, 255.9f, VESKAL_OK},
    {"chemical id 256", EXSetChemicalStruct, CHEMICAL_FIELD_ID, 2, 256, VESKAL_BEYOND_LIMITS},
    {"flow spare row 11", EXSetFlowStruct, FLOW_FIELD_MAXIMUM, 11, 3, VESKAL_OK},
    {"flow row 12", EXSetFlowStruct, FLOW_FIELD_MAXIMUM, 12, 3, VESKAL_FLOW_INDEX},
    {"flow negative", EXSetFlowStruct, FLOW_FIELD_MINIMUM, 0, -3, VESKAL_BEYOND_LIMITS},
    {"flow field 5", EXSetFlowStruct, 5, 0, 3, VESKAL_INVALID_CODE},
    {"pump efficiency 0", EXSetPowconsumerStruct, POWER_FIELD_PUMP_EFFICIENCY, 0, 0, VESKAL_BEYOND_LIMITS},
    {"pump efficiency 1", EXSetPowconsumerStruct, POWER_FIELD_PUMP_EFFICIENCY, 0, 1.0f, VESKAL_OK},
    {"motor efficiency above 1", EXSetPowconsumerStruct, POWER_FIELD_MOTOR_EFFICIENCY, 0, 1.5f,
     VESKAL_BEYOND_LIMITS},
    {"max head 0", EXSetPowconsumerStruct, POWER_FIELD_MAX_HEAD, 0, 0, VESKAL_BEYOND_LIMITS},
    {"run fraction 1", EXSetPowconsumerStruct, POWER_FIELD_RUN_FRACTION, 5, 1, VESKAL_OK},
    {"run fraction 1.5", EXSetPowconsumerStruct, POWER_FIELD_RUN_FRACTION, 5, 1.5f, VESKAL_BEYOND_LIMITS},
    {"power name", EXSetPowconsumerStruct, POWER_FIELD_NAME, 0, 0, VESKAL_OK},
    {"power row 12", EXSetPowconsumerStruct, POWER_FIELD_FLOW, 12, 1, VESKAL_POWER_INDEX},
    {"power field 9", EXSetPowconsumerStruct, 9, 0, 1, VESKAL_INVALID_CODE},
    {"tank row 6", EXSetTankStruct, TANK_FIELD_VOLUME, 6, 1, VESKAL_TANK_INDEX},
    {"tank amount too large", EXSetTankStruct, TANK_FIELD_AMOUNT, 0, 1e10f, VESKAL_BEYOND_LIMITS},
    {"tank id 300", EXSetTankStruct, TANK_FIELD_ID, 0, 300, VESKAL_BEYOND_LIMITS},
    {"tank field 4", EXSetTankStruct, 4, 0, 1, VESKAL_INVALID_CODE},
    {"running cost row 19", EXSetRuncostStruct, RUNCOST_FIELD_QUANTITY, 19, 1, VESKAL_OK},
    {"running cost row 20", EXSetRuncostStruct, RUNCOST_FIELD_QUANTITY, 20, 1, VESKAL_RUNCOST_INDEX},
    {"running cost negative", EXSetRuncostStruct, RUNCOST_FIELD_COST, 0, -1, VESKAL_BEYOND_LIMITS},
    {"total daily cost 0", EXSetTotalcostStruct, TOTALCOST_FIELD_DAILY_COST, 0, 0, VESKAL_BEYOND_LIMITS},
    {"total unit cost", EXSetTotalcostStruct, TOTALCOST_FIELD_UNIT_COST, 2, 0.3f, VESKAL_OK},
    {"total row 3", EXSetTotalcostStruct, TOTALCOST_FIELD_UNIT_COST, 3, 0.3f, VESKAL_TOTALCOST_INDEX},
    {"total field 4", EXSetTotalcostStruct, 4, 0, 1, VESKAL_INVALID_CODE},
};

TEST_F(VeskalTables, SettersCheckRowThenFieldThenValue) {
  for (const SetterCase& c : kSetterCases) EXPECT_EQ(c.set(c.field, c.row, c.value), c.status) << c.what;
}

// Looks at the rows themselves after each call, since a status alone would not show a store into
// the wrong member.
TEST_F(VeskalTables, SettersStoreTheirFieldAndNothingElse) {
  EXPECT_EQ(EXSetTotalcostStruct(TOTALCOST_FIELD_ID, 0, 2), VESKAL_OK);
  const veskal::TotalCostRow& total = T().totals[0];
  // The id is plain data and need not match the row: row 0 now carries 2. The empty name shows
  // that opening the engine does not name this row.
  EXPECT_EQ(total.id, 2);
  EXPECT_EQ(total.name, "");
  EXPECT_EQ(total.DailyCost, 0);
  EXPECT_EQ(total.UnitCost, 0);

  // For a name field the value is ignored: 123 goes in, and the row's own name comes out. On a
  // chemical row it replaces the product name, so the default "HCl" becomes "feedacid".
  EXPECT_EQ(EXSetChemicalStruct(CHEMICAL_FIELD_NAME, 0, 123), VESKAL_OK);
  EXPECT_EQ(T().chemicals[0].ProductName, "feedacid");
  // Naming a spare row succeeds and stores the empty name; it is not an error. The same holds for
  // running cost row 19 below.
  EXPECT_EQ(EXSetFlowStruct(FLOW_FIELD_NAME, 11, 0), VESKAL_OK);
  EXPECT_EQ(T().flows[11].name, "");
  EXPECT_EQ(EXSetRuncostStruct(RUNCOST_FIELD_NAME, 19, 0), VESKAL_OK);
  EXPECT_EQ(T().runCosts[19].name, "");
  EXPECT_EQ(EXSetTankStruct(TANK_FIELD_NAME, 4, 0), VESKAL_OK);
  EXPECT_EQ(T().tanks[4].name, "ciptank");

  // The dose is read first so that the refused -2 can be shown to leave it as it was.
  const float dose = T().chemicals[1].Dose;
  EXPECT_EQ(EXSetChemicalStruct(CHEMICAL_FIELD_DOSE, 1, -2), VESKAL_BEYOND_LIMITS);
  EXPECT_EQ(T().chemicals[1].Dose, dose);
}

// The table code picks the setter; field, row and value are then handled as in a direct call. One
// store per table, read back from that table, would expose two swapped destinations.
TEST_F(VeskalTables, ChangeResultPassesToTheSetterOfItsTable) {
  EXPECT_EQ(EXChangeResult(6, TANK_FIELD_AMOUNT, 0, 1), VESKAL_INVALID_CODE);
  EXPECT_EQ(EXChangeResult(-1, TANK_FIELD_AMOUNT, 0, 1), VESKAL_INVALID_CODE);
  EXPECT_EQ(EXChangeResult(RESULT_TANKS, TANK_FIELD_AMOUNT, 0, 3.7f), VESKAL_OK);
  float v = 0;
  EXPECT_EQ(EXGetTankValue(TANK_OXIDANT, TANK_FIELD_AMOUNT, &v), VESKAL_OK);
  // The amount is cut to a whole number, not rounded: 3.7 reads back as 3.
  EXPECT_EQ(v, 3);
  EXPECT_EQ(EXChangeResult(RESULT_FLOWS, FLOW_FIELD_MAXIMUM, FLOW_CROSS, 10), VESKAL_OK);
  EXPECT_EQ(T().flows[FLOW_CROSS].Maximum, 10);
  EXPECT_EQ(EXChangeResult(RESULT_CHEMICALS, CHEMICAL_FIELD_DAILY_USAGE, 4, 5), VESKAL_OK);
  EXPECT_EQ(T().chemicals[4].DailyUsage, 5);
  EXPECT_EQ(EXChangeResult(RESULT_POWER, POWER_FIELD_DESIGN_HEAD, 2, 1.5f), VESKAL_OK);
  EXPECT_EQ(T().power[2].DesignHead, 1.5f);
  EXPECT_EQ(EXChangeResult(RESULT_RUNNING_COSTS, RUNCOST_FIELD_UNIT_PRICE, 9, 0.6f), VESKAL_OK);
  EXPECT_EQ(T().runCosts[9].UnitPrice, 0.6f);
  EXPECT_EQ(EXChangeResult(RESULT_TOTAL_COSTS, TOTALCOST_FIELD_DAILY_COST, 1, 8), VESKAL_OK);
  EXPECT_EQ(T().totals[1].DailyCost, 8);
  // A refusal by the chosen setter comes back with that setter's own status, here the row status
  // of chemicals.
  EXPECT_EQ(EXChangeResult(RESULT_CHEMICALS, CHEMICAL_FIELD_DOSE, 9, 1), VESKAL_CHEMICAL_INDEX);
}

using Getter = int32_t (*)(int32_t, int32_t, float*);

// One getter call that must be refused. The row stands before the field, the reverse of
// SetterCase.
struct GetterCase {
  const char* what;
  Getter get;
  int32_t row, field, status;
};

// Getters accept less than setters. The chemical price and the pump efficiency can be set but not
// read, and running cost row 19 can be set while its getter refuses it.
const GetterCase kGetterRefusals[] = {
    {"chemical field 2", EXGetChemicalValue, 0, CHEMICAL_FIELD_PRICE, VESKAL_INVALID_CODE},
    {"chemical row 9", EXGetChemicalValue, 9, CHEMICAL_FIELD_DAILY_USAGE, VESKAL_CHEMICAL_INDEX},
    {"power field 1", EXGetPowerValue, 0, POWER_FIELD_PUMP_EFFICIENCY, VESKAL_INVALID_CODE},
    {"power row 12", EXGetPowerValue, 12, POWER_FIELD_FLOW, VESKAL_POWER_INDEX},
    {"tank field 1", EXGetTankValue, 0, TANK_FIELD_NAME, VESKAL_INVALID_CODE},
    {"tank row 6", EXGetTankValue, 6, TANK_FIELD_VOLUME, VESKAL_TANK_INDEX},
    {"running cost row 19", EXGetRuncostValue, 19, RUNCOST_FIELD_QUANTITY, VESKAL_RUNCOST_INDEX},
    {"running cost field 0", EXGetRuncostValue, 0, RUNCOST_FIELD_ID, VESKAL_INVALID_CODE},
    {"total row 3", EXGetTotalcostValue, 3, TOTALCOST_FIELD_UNIT_COST, VESKAL_TOTALCOST_INDEX},
    {"total field 1", EXGetTotalcostValue, 0, TOTALCOST_FIELD_NAME, VESKAL_INVALID_CODE},
};

TEST_F(VeskalTables, GettersRefuseRowsAndFieldsWithZeroInTheirOutput) {
  for (const GetterCase& c : kGetterRefusals) {
    float v = 55;
    EXPECT_EQ(c.get(c.row, c.field, &v), c.status) << c.what;
    EXPECT_EQ(v, 0) << c.what;
  }
  // The flow getter is kept out of the array because it leaves its output alone on refusal. Both
  // calls share v, so the 55 has to survive the two of them.
  float v = 55;
  EXPECT_EQ(EXGetFlowValue(12, FLOW_FIELD_AVERAGE, &v), VESKAL_FLOW_INDEX);
  EXPECT_EQ(EXGetFlowValue(0, FLOW_FIELD_NAME, &v), VESKAL_INVALID_CODE);
  EXPECT_EQ(v, 55);
}

// Every getter multiplies by the factor of its quantity; the units here make each factor distinct.
class VeskalDisplayUnits : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(OpenText("[Option]\nReportLangue ENGLISH\nFlowUnit GPM\nPressUnit PSI\nPowerUnit HP\n"
                       "CapcUnit G\nMassUnit T\nMoneyUnit USA\n[END]\n"),
              VESKAL_OK);
    // The rows are written directly, past the setters, so the numbers below are base-unit values
    // whatever units are selected.
    veskal::ResultTables& t = *GlobalState().tables;
    t.chemicals[3].DailyUsage = 2500;
    // The values after the name are maximum, minimum and average, in that order.
    t.flows[FLOW_CROSS] = {9, "crossflow", 10, 2, 5};
    t.flows[FLOW_AIR] = {10, "airflow", 70, 0, 1200};
    t.power[0].MaxHead = 2;
    t.power[0].DesignHead = 1.5f;
    t.power[0].Flow = 100;
    t.power[0].RunFraction = 0.75f;
    t.power[0].SpecificEnergy = 0.05f;
    t.tanks[1].Amount = 2;
    t.tanks[1].Volume = 0.5f;
    // After the name come quantity, unit price and cost; in the total row below, daily cost comes
    // before unit cost.
    t.runCosts[0] = {0, "feedacidcost", 40, 0.4f, 16};
    t.totals[2] = {2, "totalcost", 300, 0.2f};
  }
};

TEST_F(VeskalDisplayUnits, GettersConvertWithTheFactorOfTheirQuantity) {
  // Multipliers from the base unit to the display unit, for example 2 bar x 14.5038 = 29.0 psi.
  const float gpm = 4.403f, psi = 14.5038f, hp = 1.341f, gal = 264.19f, tonne = 0.001f, usd = 0.125f;
  struct Expect {
    const char* what;
    Getter get;
    int32_t row, field;
    float value;
  };
  // Unit prices combine two factors: money per m3 becomes money per 1000 gallons, 0.125 x 1000 /
  // 264.19 = 0.473, so 0.4 reads as about 0.189. Air flow, run fraction and tank amount have no
  // factor and must come back unchanged.
  const Expect cases[] = {
      {"daily chemical use in t", EXGetChemicalValue, 3, CHEMICAL_FIELD_DAILY_USAGE, 2500 * tonne},
      {"cross flow maximum", EXGetFlowValue, FLOW_CROSS, FLOW_FIELD_MAXIMUM, 10 * gpm},
      {"cross flow minimum", EXGetFlowValue, FLOW_CROSS, FLOW_FIELD_MINIMUM, 2 * gpm},
      {"cross flow average", EXGetFlowValue, FLOW_CROSS, FLOW_FIELD_AVERAGE, 5 * gpm},
      {"air flow unconverted", EXGetFlowValue, FLOW_AIR, FLOW_FIELD_AVERAGE, 1200},
      {"max head", EXGetPowerValue, 0, POWER_FIELD_MAX_HEAD, 2 * psi},
      {"design head", EXGetPowerValue, 0, POWER_FIELD_DESIGN_HEAD, 1.5f * psi},
      {"pump flow", EXGetPowerValue, 0, POWER_FIELD_FLOW, 100 * gpm},
      {"run fraction", EXGetPowerValue, 0, POWER_FIELD_RUN_FRACTION, 0.75f},
      {"specific energy", EXGetPowerValue, 0, POWER_FIELD_SPECIFIC_ENERGY, 0.05f * hp},
      {"tank amount", EXGetTankValue, 1, TANK_FIELD_AMOUNT, 2},
      {"tank volume", EXGetTankValue, 1, TANK_FIELD_VOLUME, 0.5f * gal},
      {"running quantity", EXGetRuncostValue, 0, RUNCOST_FIELD_QUANTITY, 40 * tonne},
      {"running unit price", EXGetRuncostValue, 0, RUNCOST_FIELD_UNIT_PRICE, 0.4f * (usd * 1000 / gal)},
      {"running cost", EXGetRuncostValue, 0, RUNCOST_FIELD_COST, 16 * usd},
      {"total unit cost", EXGetTotalcostValue, 2, TOTALCOST_FIELD_UNIT_COST, 0.2f * (usd * 1000 / gal)},
      {"total daily cost", EXGetTotalcostValue, 2, TOTALCOST_FIELD_DAILY_COST, 300 * usd},
  };
  for (const Expect& c : cases) {
    float v = -1;
    EXPECT_EQ(c.get(c.row, c.field, &v), VESKAL_OK) << c.what;
    // The float comparison allows a few units in the last place, as the engine may multiply in
    // another order than the expectations do.
    EXPECT_FLOAT_EQ(v, c.value) << c.what;
  }
}

}  // namespace
}  // namespace veskal_test
