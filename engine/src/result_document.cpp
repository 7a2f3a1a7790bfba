#include "design_calculation.h"
#include "engine_state.h"
#include "result_writer.h"

namespace veskal {

// The section writers and the design warnings come here.
int32_t WriteResultDocument(EngineState&) {
  return kStatusNotBuiltYet;
}

}  // namespace veskal
