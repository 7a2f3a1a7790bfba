#include "costs_valves.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calculation_math.h"
#include "engine_state.h"

namespace veskal {
namespace {

constexpr int32_t kRunCostIndexLimit = 21;  // indexes 19 to 21 are known but have no item
constexpr double kHoursPerDay = 24;
constexpr double kSecondsPerHour = 3600;
constexpr float kValveClass = 1.0f;
constexpr double kSinglePi = 3.14159274f;

// The power rows whose specific energy an energy item carries.
struct EnergyItem {
  int32_t costRow, firstPowerRow, lastPowerRow;
};
constexpr EnergyItem kEnergyItems[] = {
    {RUNCOST_FEED_PUMPS, POWER_FEED_PUMP, POWER_FEED_PUMP},
    {RUNCOST_RECIRCULATION_PUMPS, POWER_RECIRCULATION_PUMP, POWER_RECIRCULATION_PUMP},
    {RUNCOST_BW_PUMPS, POWER_BACKWASH_PUMP, POWER_BACKWASH_PUMP},
    {RUNCOST_CIP_PUMPS, POWER_CIP_PUMP, POWER_CIP_PUMP},
    {RUNCOST_OXIDANT_PUMPS, POWER_OXIDANT_PUMP, POWER_OXIDANT_PUMP},
    {RUNCOST_CEB_DOSING_PUMPS, POWER_CEB_ACID_PUMP, POWER_CEB_ALKALI_PUMP},
    {RUNCOST_CIP_TANK_HEATER, POWER_CIP_TANK_HEATER, POWER_CIP_TANK_HEATER},
    {RUNCOST_COMPRESSOR, POWER_COMPRESSOR, POWER_COMPRESSOR},
    {RUNCOST_VALVE_ACTUATORS, POWER_VALVE_ACTUATORS, POWER_VALVE_ACTUATORS},
    {RUNCOST_INSTRUMENTATION, POWER_INSTRUMENTATION, POWER_INSTRUMENTATION},
};

double SpecificEnergyOf(const EngineState& s, int32_t costRow) {
  for (const EnergyItem& item : kEnergyItems) {
    if (item.costRow != costRow) continue;
    double sum = 0;
    for (int32_t p = item.firstPowerRow; p <= item.lastPowerRow; ++p)
      sum += s.tables->power[p].SpecificEnergy;
    return sum;
  }
  return 0;
}

// m3 of net filtrate per day.
double DailyNetFiltrate(const EngineState& s) {
  return static_cast<double>(s.tables->flows[FLOW_FILTRATE_NET].Average) * kHoursPerDay;
}

double ChemicalCostSum(const EngineState& s) {
  double sum = 0;
  for (int i = RUNCOST_FEED_ACID; i <= RUNCOST_CIP_OXIDANT; ++i) sum += s.tables->runCosts[i].Cost;
  return sum;
}

double EnergyCostSum(const EngineState& s) {
  double perDay = DailyNetFiltrate(s), sum = 0;
  for (int i = RUNCOST_FEED_PUMPS; i <= RUNCOST_INSTRUMENTATION; ++i)
    sum += perDay * s.tables->runCosts[i].Cost;
  return sum;
}

// Flow through one valve, m3/s (N.m3/s for air): the skid peak shared by the valves in service.
double ValveFlow(const EngineState& s, int32_t index) {
  const auto& f = s.tables->flows;
  double all = static_cast<double>(s.kept.Racks) + s.kept.BackupRacks;
  double group = s.kept.BWRacks;
  switch (index) {
    case 0:
    case 1:
      return Quotient(static_cast<double>(f[FLOW_CROSS].Maximum) + f[FLOW_FILTRATE_GROSS].Maximum,
                      all * kSecondsPerHour);
    case 2:
    case 3: return Quotient(f[FLOW_BW_WASTE].Maximum, group * kSecondsPerHour);
    case 4: return Quotient(f[FLOW_FF_WASTE].Maximum, group * kSecondsPerHour);
    case 5:
      return Quotient(std::max(f[FLOW_FF_WASTE].Maximum, f[FLOW_BW_WASTE].Maximum), group * kSecondsPerHour);
    case 6: return Quotient(f[FLOW_AIR].Maximum, group * kSecondsPerHour);
    default: return 0;
  }
}

// Nominal pipe sizes: a diameter belongs to the first size whose window holds it, the window
// reaching from the midpoint with the smaller size to the midpoint with the larger one.
struct PipeSize {
  double nominal, above, below;  // d - nominal < above and nominal - d < below
  const char* inches;
};
constexpr PipeSize kPipeSizes[] = {
    {6, 1.000001, 1.000001, "1/8"},    {8, 1.000001, 1.000001, "1/4"},    {10, 2.500001, 1.000001, "3/8"},
    {15, 2.500001, 2.500001, "1/2"},   {20, 2.500001, 2.500001, "3/4"},   {25, 3.500001, 2.500001, "1"},
    {32, 4.000001, 3.500001, "1+1/4"}, {40, 5.000001, 4.000001, "1+1/2"}, {50, 7.500001, 5.000001, "2"},
    {65, 7.500001, 7.500001, "2+1/2"}, {80, 10.000001, 7.500001, "3"},    {100, 12.500001, 10.000001, "4"},
    {125, 12.500001, 12.500001, "5"},  {150, 25.000002, 12.500001, "6"},
};
constexpr double kSmallestSnappedPipe = 5;  // mm
constexpr double kLargePipeStep = 50;       // mm
constexpr double kLargePipeStepsPerMillimetre = 0.02;
constexpr double kInchesPerMillimetre = 0.04;

}  // namespace

NominalSize NominalPipeSize(double millimetres) {
  NominalSize size;
  size.millimetres = millimetres;
  if (millimetres < kSmallestSnappedPipe) return size;
  for (const PipeSize& p : kPipeSizes) {
    if (millimetres - p.nominal < p.above && p.nominal - millimetres < p.below) {
      size.millimetres = p.nominal;
      size.label = p.inches;
      return size;
    }
  }
  int32_t steps = 0;
  if (!RoundHalfAway(millimetres * kLargePipeStepsPerMillimetre, &steps)) {
    size.fits = false;
    return size;
  }
  size.millimetres = kLargePipeStep * steps;
  // Truncated from just above the exact value: 2 inches per step.
  double label = std::trunc((size.millimetres + 1) * kInchesPerMillimetre);
  if (!FitsInt32(label)) {
    size.fits = false;
    return size;
  }
  size.label = std::to_string(static_cast<int32_t>(label));
  return size;
}

int32_t ComputeRunningCost(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index > kRunCostIndexLimit) return VESKAL_RUNCOST_INDEX;
  if (!s.calc.ChemicalsReady || !s.calc.PowerReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  if (index >= kRunCostRowsUsed) return VESKAL_INVALID_CODE;

  RunCostRow& row = s.tables->runCosts[index];
  if (index <= RUNCOST_CIP_OXIDANT) {
    // Kilograms of commercial product per day.
    const ChemicalRow& c = s.tables->chemicals[index];
    double quantity = c.Concentration > 0 ? Quotient(c.DailyUsage, c.Concentration) : 0;
    row.Quantity = StoredFloat(quantity);
    row.UnitPrice = c.Price;
    row.Cost = StoredFloat(static_cast<double>(row.UnitPrice) * row.Quantity);
  } else {
    // kWh and money per m3 of net filtrate; the price counts also when the program gave none.
    row.Quantity = StoredFloat(SpecificEnergyOf(s, index));
    row.UnitPrice = s.in.ElectricPrice;
    row.Cost = StoredFloat(static_cast<double>(s.in.ElectricPrice) * row.Quantity);
  }
  return VESKAL_OK;
}

int32_t ComputeTotalCost(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index >= kTotalCostRowsUsed) return VESKAL_TOTALCOST_INDEX;
  if (!s.calc.RunningCostReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  double daily = 0;
  switch (index) {
    case TOTALCOST_CHEMICALS: daily = ChemicalCostSum(s); break;
    case TOTALCOST_POWER: daily = EnergyCostSum(s); break;
    case TOTALCOST_TOTAL: daily = ChemicalCostSum(s) + EnergyCostSum(s); break;
    default: break;
  }
  TotalCostRow& row = s.tables->totals[index];
  row.DailyCost = StoredFloat(daily);
  // From the stored daily cost, so that a daily cost out of float range (stored as 0) or too small
  // for a float never stands beside a unit cost that says otherwise.
  row.UnitCost = StoredFloat(Quotient(row.DailyCost, DailyNetFiltrate(s)));
  return VESKAL_OK;
}

int32_t ComputeValve(EngineState& s, int32_t index) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  if (index < 0 || index >= kValveRowsUsed) return VESKAL_TANK_INDEX;
  if (!s.calc.FlowsReady) return VESKAL_ANALYSIS_INCOMPLETE;
  if (!s.tables) return VESKAL_NO_MEMORY;
  ValveRow& row = s.tables->valves[index];
  // One valve per skid, standby skids included.
  double amount = static_cast<double>(s.kept.Racks) + s.kept.BackupRacks;
  row.Amount = FitsInt32(amount) ? static_cast<int32_t>(amount) : 0;
  row.Class = kValveClass;
  row.Size = SelectValveSize(s, StoredFloat(ValveFlow(s, index)), index);
  return VESKAL_OK;
}

float SelectValveSize(EngineState& s, float flow, int32_t index) {
  if (index < 0 || index >= kValveRowsUsed || !(flow >= kSmallestPositive) || !s.tables) return 0;
  ValveRow& row = s.tables->valves[index];
  double millimetres = std::sqrt(Quotient(4.0 * flow, static_cast<double>(row.Velocity) * kSinglePi)) * 1000;
  if (!std::isfinite(millimetres)) return 0;
  NominalSize size = NominalPipeSize(millimetres);
  if (!size.fits) return 0;
  if (size.label) row.SizeLabel = *size.label;
  return StoredFloat(size.millimetres / 1000);
}

}  // namespace veskal
