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

}  // namespace veskal
