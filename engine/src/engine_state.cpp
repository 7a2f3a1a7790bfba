#include "engine_state.h"

#include "report_fields.h"
#include "units.h"

namespace veskal {

EngineState::EngineState() {
  // Valid factors and labels before any input file was read (the default units).
  BuildUnitTables(*this);
  InitReportFieldTable(*this);
}

EngineState::~EngineState() {
  CloseEngine(*this);
}

EngineState& GlobalState() {
  static EngineState state;
  return state;
}

void SetEngineDefaults(EngineState& s) {
  s.in = EngineInputs{};
  if (s.tables) SetResultTableDefaults(*s.tables);
}

void CloseEngine(EngineState& s) {
  s.tables.reset();
  if (s.inputFile) std::fclose(s.inputFile);
  if (s.reportFile && s.reportFile != stdout) std::fclose(s.reportFile);
  s.inputFile = nullptr;
  s.reportFile = nullptr;
  s.opened = false;
}

}  // namespace veskal
