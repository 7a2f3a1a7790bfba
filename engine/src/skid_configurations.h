// The skid services: the module estimate and the configuration list (EXRunFirst, EXRunNext) and
// the standby skids of a large system (EXConfigSkids).
#pragma once

#include <cstdint>

namespace veskal {

struct EngineState;

// EXRunFirst's steps on the open state: sets ModuleEstimate; returns the first non-zero status.
int32_t RunFirstConfiguration(EngineState& s);

// One enumeration step for totalModules; returns VESKAL_RUNNEXT_ROW, _LAST or _NONE.
int32_t NextSkidConfiguration(EngineState& s, int32_t totalModules, int32_t* skids, int32_t* modulesPerSkid,
                              int32_t* extraSkids, int32_t* offlineSkids);

// EXConfigSkids' steps on the open state: the standby skids for `skids` skids.
int32_t ConfigureStandbySkids(EngineState& s, int32_t skids, int32_t* extraSkids);

// The steps behind them.

// DailyVolume: water (m3) or air (N.m3) one module uses per day in each step.
int32_t ComputeOperationVolumes(EngineState& s);

// ModuleEstimate: the modules the design flow needs.
int32_t EstimateModuleCount(EngineState& s);

// The modes of the two skid counts. ComputeExtraSkids: in mode 0 the skids are duty skids
// (standby = skids x f), in mode 1 they include their standby skids (standby = skids x f / (f + 1)).
// CountOfflineSkids: skids x f, except skids x f / (f + 1) for a large system in mode 0.
// f is DowntimeShare.
constexpr int32_t kSkidMode0 = 0;
constexpr int32_t kSkidMode1 = 1;

// Standby skids for a count of skids (0 for one skid or none). 204 only when the count would not
// fit an integer; the output is then not written.
int32_t ComputeExtraSkids(const EngineState& s, int32_t skids, int32_t* extraSkids, int32_t mode);

// Skids off line at a time.
int32_t CountOfflineSkids(const EngineState& s, int32_t skids, int32_t mode);

// The share of a day a skid spends in backwash and CEB steps (clean-in-place left out).
double DowntimeShare(const EngineState& s);

// The integer part of x, plus one when the fraction is above 0.01; false when the result would
// not fit an int32_t.
bool TolerantCeiling(double x, int32_t* out);

}  // namespace veskal
