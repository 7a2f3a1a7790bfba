// Helpers of the calculation tests: the base plant with lines of a case added, and reads of the
// state that no getter reaches.
#pragma once

#include <string>

#include "engine_state.h"
#include "test_support.h"

namespace veskal_test {

// The base plant (data/calc_base_plant.inp) with `lines` appended, each under its own section
// header, then "[END]". Later lines of a key override earlier ones.
std::string BasePlant(const std::string& lines = "");

inline veskal::EngineState& State() {
  return veskal::GlobalState();
}
inline const veskal::FlowRow& FlowOf(int row) {
  return State().tables->flows[row];
}

}  // namespace veskal_test
