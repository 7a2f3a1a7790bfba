// The second stage of a design calculation: chemical consumption, the initial transmembrane
// pressure, the tanks and the power consumers.
#pragma once

#include <cstdint>

namespace veskal {

struct EngineState;

// DailyUsage and DoseFlow of one chemical row (0 to 8).
int32_t ComputeChemicalUsage(EngineState& s, int32_t index);

// InitialTmpMin and InitialTmpAvg.
int32_t ComputeTransmembranePressure(EngineState& s);

// Amount and Volume of one tank row (0 to 5).
int32_t ComputeTankVolume(EngineState& s, int32_t index);

// One power consumer row (0 to 11); the dosing pumps read the chemical rows and the heater the
// CIP tank, so those steps come first.
int32_t ComputePowerConsumer(EngineState& s, int32_t index);

}  // namespace veskal
