// The last stage of a design calculation: running costs, cost totals and the automatic valves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace veskal {

struct EngineState;

// One running-cost item (0 to 18): chemicals priced per day, energy per m3 of net filtrate.
int32_t ComputeRunningCost(EngineState& s, int32_t index);

// One cost total (0 to 2).
int32_t ComputeTotalCost(EngineState& s, int32_t index);

// Amount, Class and Size of one valve row (0 to 6).
int32_t ComputeValve(EngineState& s, int32_t index);

// The pipe diameter in m for a flow per valve in m3/s at the design velocity of valve row index,
// snapped to a nominal size whose inch designation goes into the row's SizeLabel. 0 for a flow
// below 0.000001 or an index outside the valve rows, and then nothing is written.
float SelectValveSize(EngineState& s, float flow, int32_t index);

// A computed pipe diameter snapped to its nominal size. Below 5 mm a diameter stays as it is and
// has no label; from 175 mm on the sizes go in steps of 50 mm. fits is false when a diameter is
// so large that its size or label would not fit an integer.
struct NominalSize {
  bool fits = true;
  double millimetres = 0;
  std::optional<std::string> label;  // inches
};
NominalSize NominalPipeSize(double millimetres);

}  // namespace veskal
