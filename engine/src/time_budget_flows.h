// The first stages of a design calculation: the per-run preparation of the result tables, the
// daily time budget, the eleven flows, the flow ratios and the flow balance.
#pragma once

#include <cstdint>

namespace veskal {

struct EngineState;

// DgnFlowType: 1 when DesignFlow is the feed flow; any other value: the net filtrate flow.
constexpr int32_t kDesignFlowIsFeed = 1;

// Entries of DailyTime (and of DailyVolume, which shares the index): the steps of a day.
enum DailyStep : int {
  kNetFiltration = 0,
  kAirScour = 1,
  kBleed = 2,
  kBackwash = 3,
  kForwardFlush = 4,
  kValveMovements = 5,
  kAcidCip = 24,
  kAlkaliCip = 25,
};

// Each CEB has nine steps, the acid CEB's in entries 6 to 14 and the alkali CEB's in 15 to 23.
enum CebStep : int {
  kCebAirScour = 0,
  kCebBleed = 1,
  kCebDosingBackwash = 2,
  kCebSoak = 3,
  kCebSecondAirScour = 4,
  kCebSecondBleed = 5,
  kCebRinseBackwash = 6,
  kCebForwardFlush = 7,
  kCebValveMovements = 8,
};
constexpr int AcidCeb(CebStep step) {
  return 6 + step;
}
constexpr int AlkaliCeb(CebStep step) {
  return 15 + step;
}

// Numbers and names the rows, clears DailyVolume, applies the constant-pressure temperature
// correction to FiltrFlux and zeroes the doses of feed chemicals that are not dosed.
void PrepareResultTables(EngineState& s);

// Fills DailyTime; 204 when no filtration time is left in a day.
int32_t ComputeDailyTimeBudget(EngineState& s);

// One flow row (0 to 10) and all of them in their fixed order.
int32_t ComputeFlow(EngineState& s, int32_t index);
int32_t ComputeAllFlows(EngineState& s);

// Recovery and NetFiltrateRatio from the flow rows.
int32_t ComputeRecovery(EngineState& s);

// Rescales FiltrFlux so that the gross filtrate meets the design flow, then recomputes the flows
// and the ratios. 120 when the gross filtrate or its target is not positive.
int32_t BalanceDesignFlow(EngineState& s, float designFlow);

// Sums of DailyTime used by several steps, seconds per day.
double NetFiltrationSeconds(const EngineState& s);
double ForwardFlushSeconds(const EngineState& s);  // ordinary and both CEBs' forward flushes
double AirScourSeconds(const EngineState& s);      // ordinary and all four CEB air scours
double CipSeconds(const EngineState& s);           // both cleanings in place

// NetFiltrationTime / 86400: the share of a day a skid filters.
double FiltrationShare(const EngineState& s);

// Two module volumes of solution per module at every cleaning: a module volume times this over
// CIPFreq is the solution per day.
constexpr double kCipSolutionFactor = 172800;

// The number of CIP chemicals chosen, 0 to 2.
int CipChemicalCount(const EngineState& s);

}  // namespace veskal
