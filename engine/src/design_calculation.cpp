#include "design_calculation.h"

#include "engine_state.h"

namespace veskal {

int32_t RunDesignCalculation(EngineState& s) {
  if (!s.opened) return VESKAL_NOT_OPEN;
  return kStatusNotBuiltYet;
}

}  // namespace veskal
