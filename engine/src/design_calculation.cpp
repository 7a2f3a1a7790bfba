/*
 * Runs the design stages in dependency order on one EngineState, which carries inputs, result
 * tables and ready flags between them. A flag goes up only after its stage has succeeded, and
 * later stages test it before reading earlier rows. A failed stage ends the run with its status.
 */
#include "design_calculation.h"

#include "calculation_math.h"
#include "chemicals_power.h"
#include "costs_valves.h"
#include "engine_state.h"
#include "time_budget_flows.h"

namespace veskal {
namespace {

// Runs step(0) to step(count - 1) while the status so far passes; returns the last status.
template <typename Step>
int32_t ForEachRow(int32_t status, int32_t count, Step step) {
  // A passing status other than 0 does not stop the loop; the next row's status replaces it.
  for (int32_t i = 0; i < count && status <= kHighestPassingStatus; ++i) status = step(i);
  return status;
}

}  // namespace

int32_t RunDesignCalculation(EngineState& s) {
  const float designFlow = s.in.DesignFlow;
  if (!s.opened) return VESKAL_NOT_OPEN;
  CalculationState& c = s.calc;
  // Cleared first, so after a failed run ComputeRunningCost and the steps behind it refuse to work
  // from an earlier run's rows.
  c.FlowsReady = c.ChemicalsReady = c.PowerReady = c.RunningCostReady = false;

  PrepareResultTables(s);
  int32_t status = ComputeDailyTimeBudget(s);
  if (status != VESKAL_OK) return status;
  status = ComputeAllFlows(s);
  if (status != VESKAL_OK) return status;
  c.FlowsReady = true;
  status = ComputeRecovery(s);
  if (status != VESKAL_OK) return status;
  status = BalanceDesignFlow(s, designFlow);
  if (status != VESKAL_OK) return status;

  status = ForEachRow(status, kChemicalRowsUsed, [&](int32_t i) { return ComputeChemicalUsage(s, i); });
  if (status != VESKAL_OK) return status;
  c.ChemicalsReady = true;

  // No check is needed here: a failing status makes both loops below run zero rows and reaches the
  // check after them.
  status = ComputeTransmembranePressure(s);
  status = ForEachRow(status, kTankRowsUsed, [&](int32_t i) { return ComputeTankVolume(s, i); });
  status = ForEachRow(status, kPowerRowsUsed, [&](int32_t i) { return ComputePowerConsumer(s, i); });
  if (status != VESKAL_OK) return status;
  c.PowerReady = true;

  status = ForEachRow(status, kRunCostRowsUsed, [&](int32_t i) { return ComputeRunningCost(s, i); });
  if (status != VESKAL_OK) return status;
  c.RunningCostReady = true;
  status = ForEachRow(status, kTotalCostRowsUsed, [&](int32_t i) { return ComputeTotalCost(s, i); });
  if (status != VESKAL_OK) return status;
  return ForEachRow(status, kValveRowsUsed, [&](int32_t i) { return ComputeValve(s, i); });
}

}  // namespace veskal
