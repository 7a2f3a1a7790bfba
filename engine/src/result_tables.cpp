/*
 * Prepares the rows of the result tables and gives access to single values by table, field and row
 * code. NumberAndNameRows and SetResultTableDefaults fill a ResultTables with ids, names and
 * starting values; ChangeResult then passes a new value to the setter of its table, and the
 * getters read values back. Setters store numbers as given, in base units, while getters multiply
 * by the factors in s.UnitFactorTable where a value has a display unit, so a value read back can
 * differ from the one set. Setters and getters test for missing tables first, then the row, then
 * the field, and that order decides which error code a caller sees.
 */
#include "result_tables.h"

#include "engine_state.h"
#include "value_checks.h"

namespace veskal {
namespace {

// Indexed by row number, as are the name arrays below, so the order must match the row
// enumerators. A name moved here changes what the row is called in the report without moving its
// data.
constexpr std::string_view kChemicalNames[kChemicalRowsUsed] = {"feedacid", "feedcoagulant", "bwoxidant",
                                                                "cebacid",  "cebalkali",     "ceboxidant",
                                                                "cipacid",  "cipalkali",     "cipoxidant"};
constexpr std::string_view kFlowNames[kFlowRowsUsed] = {
    "feedflow",    "feednetflow",  "filtrategrossflow", "filtratenetflow", "totalwasteflow", "bwwasteflow",
    "ffwasteflow", "cebwasteflow", "cipwasteflow",      "crossflow",       "airflow"};
constexpr std::string_view kPowerNames[kPowerRowsUsed] = {
    "feedpump",       "recirclepump",  "backwashpump",  "cippump",    "oxidantpump",    "cebacidpump",
    "ceboxidantpump", "cebalkalipump", "ciptankheater", "compressor", "valveactuators", "instrumentation"};
// The first nine follow the order of kChemicalNames, because a running-cost row and the chemical
// row of the same index are judged by one test, ChemicalRowChosen. The energy costs start at index
// 9 with "feedpumps".
constexpr std::string_view kRunCostNames[kRunCostRowsUsed] = {
    "feedacidcost",   "feedcoagulantcost", "bwoxidantcost",  "cebacidcost",    "cebalkalicost",
    "ceboxidantcost", "cipacidcost",       "cipalkalicost",  "cipoxidantcost", "feedpumps",
    "recirclepumps",  "bwpumps",           "cippumps",       "coxdpumps",      "cebdosepumps",
    "ciptankheater",  "compressor",        "valveactuators", "instrumentation"};
constexpr std::string_view kTotalCostNames[kTotalCostRowsUsed] = {"chemconsumptioncost",
                                                                  "powerconsumptioncost", "totalcost"};
constexpr std::string_view kTankNames[kTankRowsUsed] = {"oxdtank",    "cebacdtank", "cebalktank",
                                                        "ceboxdtank", "ciptank",    "ufpermeatetank"};
constexpr std::string_view kValveNames[kValveRowsUsed] = {
    "feedvalve", "permeatevalve", "bwvalve", "bwcontvalve", "ffvalve", "ffcontvalve", "airvalve"};

// Takes the array by reference so that its length N is deduced and the bound cannot drift from the
// list. A row outside it gives an empty name instead of reading past the end; the setters for
// flows and running costs rely on this, as they check the row against another constant than the
// one that sizes the names.
template <size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int row) {
  // The sign is tested before the cast, since -1 as a size_t would be a huge number.
  return row >= 0 && static_cast<size_t>(row) < N ? names[row] : std::string_view();
}

struct ChemicalDefault {
  const char* product;
  float dose, price, concentration, density;
};

// Prices in RMB/kg, doses in mg/L, densities in kg/L, concentrations as fractions.
constexpr ChemicalDefault kChemicalDefaults[kChemicalRowsUsed] = {
    {"HCl", 0, 0.4f, 0.35f, 1.19f},      {"FeCl3", 1.5f, 4, 1, 1.42f},    {"NaOCl", 10, 0.8f, 0.125f, 1.155f},
    {"HCl", 200, 0.5f, 0.93f, 1.19f},    {"NaOH", 0, 0, 0, 1.53f},        {"NaOCl", 0, 0, 0, 1.155f},
    {"Citric Acid", 20000, 6, 1, 1.19f}, {"NaOH", 3500, 2, 0.49f, 1.53f}, {"NaOCl", 100, 0.8f, 0.12f, 1.155f},
};

// Guards the array accesses of the setters and getters below. Both ends are needed because row is
// signed and comes from the caller.
bool RowInside(int32_t row, int rows) {
  return row >= 0 && row < rows;
}

// The index is not checked, so k has to be a valid report field; the getters pass constants.
float Factor(const EngineState& s, ReportFieldIndex k) {
  return s.UnitFactorTable[k];
}

// Stores the converted value; a product that overflows reads as 0.
int32_t Deliver(float* out, float value) {
  *out = FiniteOrZero(value);
  // Success is reported even when the value was replaced by 0, so the return code does not tell an
  // overflow from a real 0.
  return VESKAL_OK;
}

}  // namespace

std::string_view ChemicalRowName(int row) {
  return NameAt(kChemicalNames, row);
}
std::string_view FlowRowName(int row) {
  return NameAt(kFlowNames, row);
}
std::string_view PowerRowName(int row) {
  return NameAt(kPowerNames, row);
}
std::string_view RunCostRowName(int row) {
  return NameAt(kRunCostNames, row);
}
std::string_view TotalCostRowName(int row) {
  return NameAt(kTotalCostNames, row);
}
std::string_view TankRowName(int row) {
  return NameAt(kTankNames, row);
}
std::string_view ValveRowName(int row) {
  return NameAt(kValveNames, row);
}

// Touches ids and names and, for valves, the size label; the amounts in the rows stay as they
// were. Calling it again undoes ids and names changed through the setters.
void NumberAndNameRows(ResultTables& t) {
  // Assigned from the names as they are, without a string in between.
  auto number = [](auto& rows, int count, auto nameOf, auto setName) {
    // One generic loop serves seven row types. setName is passed in because the chemicals keep
    // this name in TypeName while the other rows use name, and because the valves have a label to
    // clear.
    for (int i = 0; i < count; ++i) {
      // The id is one byte, so numbering is unique up to 256 rows.
      rows[i].id = static_cast<uint8_t>(i);
      setName(rows[i], nameOf(i));
    }
  };
  number(t.chemicals, kChemicalRowsUsed, ChemicalRowName,
         [](ChemicalRow& r, std::string_view n) { r.TypeName = n; });
  number(t.flows, kFlowRowsUsed, FlowRowName, [](FlowRow& r, std::string_view n) { r.name = n; });
  number(t.power, kPowerRowsUsed, PowerRowName, [](PowerConsumerRow& r, std::string_view n) { r.name = n; });
  number(t.runCosts, kRunCostRowsUsed, RunCostRowName, [](RunCostRow& r, std::string_view n) { r.name = n; });
  number(t.totals, kTotalCostRowsUsed, TotalCostRowName,
         [](TotalCostRow& r, std::string_view n) { r.name = n; });
  number(t.tanks, kTankRowsUsed, TankRowName, [](TankRow& r, std::string_view n) { r.name = n; });
  number(t.valves, kValveRowsUsed, ValveRowName, [](ValveRow& r, std::string_view n) {
    r.name = n;
    r.SizeLabel.clear();
  });
}

// Resets the chemical inputs and the flows and leaves the rest alone, including the chemicals'
// DailyUsage. Chemicals with a default dose of 0, such as row 0, stay out of the report until they
// are given a dose.
void SetResultTableDefaults(ResultTables& t) {
  for (int i = 0; i < kChemicalRowsUsed; ++i) {
    ChemicalRow& row = t.chemicals[i];
    const ChemicalDefault& d = kChemicalDefaults[i];
    row.ProductName = d.product;
    // A default price is a placeholder and does not count as known, even though Price gets a
    // number just below.
    row.PriceKnown = false;
    row.Dose = d.dose;
    row.Price = d.price;
    row.Concentration = d.concentration;
    row.Density = d.density;
  }
  // Goes over the whole flow array, not just the named rows, so that any further rows start at 0
  // as well.
  for (FlowRow& row : t.flows) row.Maximum = row.Minimum = row.Average = 0;
}

// A rejected value leaves the row unchanged, because each case checks before it stores. The id
// case alters the number written in the report, not the position: the row is still addressed by
// its index. The name case ignores value.
int32_t SetChemicalField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kChemicalRowsUsed)) return VESKAL_CHEMICAL_INDEX;
  ChemicalRow& r = s.tables->chemicals[row];
  switch (field) {
    case CHEMICAL_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case CHEMICAL_FIELD_NAME: r.ProductName = std::string(ChemicalRowName(row)); return VESKAL_OK;
    case CHEMICAL_FIELD_PRICE:
      if (!AtLeast(value, 0)) return VESKAL_BEYOND_LIMITS;
      r.Price = value;
      return VESKAL_OK;
    case CHEMICAL_FIELD_CONCENTRATION:
      if (!Within(value, 0, 1)) return VESKAL_BEYOND_LIMITS;
      r.Concentration = value;
      return VESKAL_OK;
    // A dose has to be above 0, whereas price and daily usage may be 0. A chemical therefore
    // cannot be switched off by setting its dose to 0 here.
    case CHEMICAL_FIELD_DOSE:
      if (!Above(value, 0)) return VESKAL_BEYOND_LIMITS;
      r.Dose = value;
      return VESKAL_OK;
    case CHEMICAL_FIELD_DAILY_USAGE:
      if (!AtLeast(value, 0)) return VESKAL_BEYOND_LIMITS;
      r.DailyUsage = value;
      return VESKAL_OK;
    default: return VESKAL_INVALID_CODE;
  }
}

// The switch picks the float to change and the shared check after it decides whether to store. The
// id and name cases return early, as the id has its own conversion and the name takes nothing from
// value. A new field needs a target before its break, or the store would go through a null
// pointer.
int32_t SetFlowField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kFlowRows)) return VESKAL_FLOW_INDEX;
  FlowRow& r = s.tables->flows[row];
  float* target = nullptr;
  switch (field) {
    case FLOW_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case FLOW_FIELD_NAME: r.name = std::string(FlowRowName(row)); return VESKAL_OK;
    case FLOW_FIELD_MINIMUM: target = &r.Minimum; break;
    case FLOW_FIELD_MAXIMUM: target = &r.Maximum; break;
    case FLOW_FIELD_AVERAGE: target = &r.Average; break;
    default: return VESKAL_INVALID_CODE;
  }
  if (!AtLeast(value, 0)) return VESKAL_BEYOND_LIMITS;
  *target = value;
  return VESKAL_OK;
}

// Works like SetFlowField, but the limits differ by field, so each case sets accepted along with
// target. An efficiency of 0 or a maximum head of 0 is refused, while a design head or flow of 0
// is stored. Efficiencies are fractions: 0.75 passes and 75 does not.
int32_t SetPowerField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kPowerRowsUsed)) return VESKAL_POWER_INDEX;
  PowerConsumerRow& r = s.tables->power[row];
  float* target = nullptr;
  // Starts as false, so a case that forgets to set it refuses the value instead of storing it
  // unchecked.
  bool accepted = false;
  switch (field) {
    case POWER_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case POWER_FIELD_NAME: r.name = std::string(PowerRowName(row)); return VESKAL_OK;
    case POWER_FIELD_PUMP_EFFICIENCY:
      target = &r.PumpEfficiency;
      accepted = Above(value, 0) && value <= 1;
      break;
    case POWER_FIELD_MOTOR_EFFICIENCY:
      target = &r.MotorEfficiency;
      accepted = Above(value, 0) && value <= 1;
      break;
    case POWER_FIELD_MAX_HEAD:
      target = &r.MaxHead;
      accepted = Above(value, 0);
      break;
    case POWER_FIELD_DESIGN_HEAD:
      target = &r.DesignHead;
      accepted = AtLeast(value, 0);
      break;
    case POWER_FIELD_FLOW:
      target = &r.Flow;
      accepted = AtLeast(value, 0);
      break;
    case POWER_FIELD_RUN_FRACTION:
      target = &r.RunFraction;
      accepted = Within(value, 0, 1);
      break;
    case POWER_FIELD_SPECIFIC_ENERGY:
      target = &r.SpecificEnergy;
      accepted = AtLeast(value, 0);
      break;
    default: return VESKAL_INVALID_CODE;
  }
  if (!accepted) return VESKAL_BEYOND_LIMITS;
  *target = value;
  return VESKAL_OK;
}

int32_t SetTankField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kTankRowsUsed)) return VESKAL_TANK_INDEX;
  TankRow& r = s.tables->tanks[row];
  switch (field) {
    case TANK_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case TANK_FIELD_NAME: r.name = std::string(TankRowName(row)); return VESKAL_OK;
    case TANK_FIELD_AMOUNT: {
      // The count arrives as a float and is converted into a local first, so that r.Amount keeps
      // its old value when the number does not fit.
      int32_t amount = 0;
      if (!AtLeast(value, 0) || !CutToInt32(value, &amount)) return VESKAL_BEYOND_LIMITS;
      r.Amount = amount;
      return VESKAL_OK;
    }
    case TANK_FIELD_VOLUME:
      if (!AtLeast(value, 0)) return VESKAL_BEYOND_LIMITS;
      r.Volume = value;
      return VESKAL_OK;
    default: return VESKAL_INVALID_CODE;
  }
}

// Quantity, unit price and cost are stored independently: changing one does not recalculate the
// others or the totals, so a caller who wants them consistent has to set each of them.
int32_t SetRunCostField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kRunCostRows)) return VESKAL_RUNCOST_INDEX;
  RunCostRow& r = s.tables->runCosts[row];
  float* target = nullptr;
  switch (field) {
    case RUNCOST_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case RUNCOST_FIELD_NAME: r.name = std::string(RunCostRowName(row)); return VESKAL_OK;
    case RUNCOST_FIELD_QUANTITY: target = &r.Quantity; break;
    case RUNCOST_FIELD_UNIT_PRICE: target = &r.UnitPrice; break;
    case RUNCOST_FIELD_COST: target = &r.Cost; break;
    default: return VESKAL_INVALID_CODE;
  }
  if (!AtLeast(value, 0)) return VESKAL_BEYOND_LIMITS;
  *target = value;
  return VESKAL_OK;
}

int32_t SetTotalCostField(EngineState& s, int32_t field, int32_t row, float value) {
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kTotalCostRowsUsed)) return VESKAL_TOTALCOST_INDEX;
  TotalCostRow& r = s.tables->totals[row];
  float* target = nullptr;
  switch (field) {
    case TOTALCOST_FIELD_ID: return CutToRowId(value, &r.id) ? VESKAL_OK : VESKAL_BEYOND_LIMITS;
    case TOTALCOST_FIELD_NAME: r.name = std::string(TotalCostRowName(row)); return VESKAL_OK;
    case TOTALCOST_FIELD_UNIT_COST: target = &r.UnitCost; break;
    case TOTALCOST_FIELD_DAILY_COST: target = &r.DailyCost; break;
    default: return VESKAL_INVALID_CODE;
  }
  // Stricter than the running costs, which accept 0: a total has to be above 0, so setting one to
  // 0 returns VESKAL_BEYOND_LIMITS and keeps the old total.
  if (!Above(value, 0)) return VESKAL_BEYOND_LIMITS;
  *target = value;
  return VESKAL_OK;
}

// The single entry point that turns a table code into a setter call; error codes of the setter are
// passed on unchanged. Valves have no case, so their rows cannot be changed through it. Note that
// field comes before row here and in the setters, while the getters take row first, and both are
// int32_t, so a swap would compile.
int32_t ChangeResult(EngineState& s, int32_t table, int32_t field, int32_t row, float value) {
  switch (table) {
    case RESULT_FLOWS: return SetFlowField(s, field, row, value);
    case RESULT_CHEMICALS: return SetChemicalField(s, field, row, value);
    case RESULT_POWER: return SetPowerField(s, field, row, value);
    case RESULT_RUNNING_COSTS: return SetRunCostField(s, field, row, value);
    case RESULT_TOTAL_COSTS: return SetTotalCostField(s, field, row, value);
    case RESULT_TANKS: return SetTankField(s, field, row, value);
    default: return VESKAL_INVALID_CODE;
  }
}

// Output is set to 0 as soon as the pointer is known to be valid, so a caller who ignores the
// return code reads 0 and not a stale number. A null out and missing tables share one code. Daily
// usage is the one field that can be read; dose and price give VESKAL_INVALID_CODE.
int32_t GetChemicalValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kChemicalRowsUsed)) return VESKAL_CHEMICAL_INDEX;
  if (field != CHEMICAL_FIELD_DAILY_USAGE) return VESKAL_INVALID_CODE;
  return Deliver(out, s.tables->chemicals[row].DailyUsage * Factor(s, kFieldChemicalMass));
}

// Leaves its output untouched on every failure.
int32_t GetFlowValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  // Both pointers are tested together because nothing is written before the value is ready; the
  // getters that clear their output have to test out first.
  if (!out || !s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kFlowRows)) return VESKAL_FLOW_INDEX;
  const FlowRow& r = s.tables->flows[row];
  float value = 0;
  switch (field) {
    case FLOW_FIELD_MINIMUM: value = r.Minimum; break;
    case FLOW_FIELD_MAXIMUM: value = r.Maximum; break;
    case FLOW_FIELD_AVERAGE: value = r.Average; break;
    default: return VESKAL_INVALID_CODE;
  }
  // The air flow is in N.m3 and has no display unit.
  return Deliver(out, row == FLOW_AIR ? value : value * Factor(s, kFieldFlow));
}

// Heads, flow and energy are converted, but the run fraction is returned as stored: 0.5 comes back
// as 0.5, while the report sends it through the percentage field. Efficiencies can be set but not
// read here and give VESKAL_INVALID_CODE.
int32_t GetPowerValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kPowerRowsUsed)) return VESKAL_POWER_INDEX;
  const PowerConsumerRow& r = s.tables->power[row];
  switch (field) {
    case POWER_FIELD_MAX_HEAD: return Deliver(out, r.MaxHead * Factor(s, kFieldPressure));
    case POWER_FIELD_DESIGN_HEAD: return Deliver(out, r.DesignHead * Factor(s, kFieldPressure));
    case POWER_FIELD_FLOW: return Deliver(out, r.Flow * Factor(s, kFieldFlow));
    case POWER_FIELD_RUN_FRACTION: return Deliver(out, r.RunFraction);
    case POWER_FIELD_SPECIFIC_ENERGY: return Deliver(out, r.SpecificEnergy * Factor(s, kFieldPower));
    default: return VESKAL_INVALID_CODE;
  }
}

int32_t GetTankValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kTankRowsUsed)) return VESKAL_TANK_INDEX;
  const TankRow& r = s.tables->tanks[row];
  switch (field) {
    // The count is returned as a float, which is exact up to 16777216, and has no unit factor.
    case TANK_FIELD_AMOUNT: return Deliver(out, static_cast<float>(r.Amount));
    case TANK_FIELD_VOLUME: return Deliver(out, r.Volume * Factor(s, kFieldVolume));
    default: return VESKAL_INVALID_CODE;
  }
}

// Each field has its own factor, since they are a mass per day, a cost per volume and a cost per
// day. The row is checked against kRunCostRowsUsed, whereas SetRunCostField uses kRunCostRows, so
// the two ranges are not tied to each other.
int32_t GetRunCostValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kRunCostRowsUsed)) return VESKAL_RUNCOST_INDEX;
  const RunCostRow& r = s.tables->runCosts[row];
  switch (field) {
    case RUNCOST_FIELD_QUANTITY: return Deliver(out, r.Quantity * Factor(s, kFieldMassPerDay));
    case RUNCOST_FIELD_UNIT_PRICE: return Deliver(out, r.UnitPrice * Factor(s, kFieldCostPerVolume));
    case RUNCOST_FIELD_COST: return Deliver(out, r.Cost * Factor(s, kFieldTotalCostPerDay));
    default: return VESKAL_INVALID_CODE;
  }
}

int32_t GetTotalCostValue(const EngineState& s, int32_t row, int32_t field, float* out) {
  if (!out) return VESKAL_NO_MEMORY;
  *out = 0;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (!RowInside(row, kTotalCostRowsUsed)) return VESKAL_TOTALCOST_INDEX;
  const TotalCostRow& r = s.tables->totals[row];
  switch (field) {
    case TOTALCOST_FIELD_UNIT_COST: return Deliver(out, r.UnitCost * Factor(s, kFieldCostPerVolume));
    case TOTALCOST_FIELD_DAILY_COST: return Deliver(out, r.DailyCost * Factor(s, kFieldTotalCostPerDay));
    default: return VESKAL_INVALID_CODE;
  }
}

}  // namespace veskal
