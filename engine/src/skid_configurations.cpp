#include "skid_configurations.h"

#include "design_calculation.h"
#include "engine_state.h"

namespace veskal {

int32_t RunFirstConfiguration(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  return kStatusNotBuiltYet;
}

int32_t NextSkidConfiguration(EngineState&, int32_t, int32_t*, int32_t*, int32_t*, int32_t*) {
  return VESKAL_RUNNEXT_NONE;
}

int32_t ConfigureStandbySkids(EngineState& s, int32_t, int32_t*) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  return kStatusNotBuiltYet;
}

}  // namespace veskal
