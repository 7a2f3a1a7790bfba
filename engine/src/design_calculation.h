// The design calculation behind EXSolve: time budget and flows, chemicals, pressures, tanks,
// power, running costs, totals and valves.
#pragma once

#include <cstdint>

#include "veskal.h"

namespace veskal {

struct EngineState;

// Runs every stage on the open state and returns the first status above 100, or 0. EXSolve
// writes a failure's message into the report file.
int32_t RunDesignCalculation(EngineState& s);

}  // namespace veskal
