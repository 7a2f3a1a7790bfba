// The scalar setters and getters: DesignParamCode, WaterResourceCode and RunTimeCode.
#pragma once

#include <cstdint>

namespace veskal {

struct EngineState;

int32_t SetDesignParam(EngineState& s, int32_t code, float value);
int32_t GetDesignParam(const EngineState& s, int32_t code, float* out);
int32_t SetWaterResourceValue(EngineState& s, int32_t code, float value);
int32_t SetRunTimeValue(EngineState& s, int32_t code, int32_t value);

}  // namespace veskal
